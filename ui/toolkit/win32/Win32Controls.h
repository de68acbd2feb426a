/*
 * Lets a caller make a peer of each kind without seeing the window class behind it: the caller
 * owns the returned object, and the backend passed in is the one the peer reports to.
 */
#pragma once
// The factories of the Win32 peers, one file per group of controls.

#include <memory>

#include "ui/toolkit/Peers.h"

namespace toolkit::win32 {

class Win32Backend;

// Needs no parent, as the form takes the application window for its owner; created before that
// window exists, it would have none.
std::unique_ptr<backend::FormPeer> CreateFormPeer(Win32Backend& backend, backend::FormEvents& events);
std::unique_ptr<backend::GroupBoxPeer> CreateGroupBoxPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                          const TRect& bounds);
std::unique_ptr<backend::LabelPeer> CreateLabelPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                    const TRect& bounds);
// The button keeps a reference to the events object, which must therefore outlive it.
std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                      const TRect& bounds, backend::ButtonEvents& events);
std::unique_ptr<backend::EditPeer> CreateEditPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                  const TRect& bounds, backend::EditEvents& events);
std::unique_ptr<backend::ComboBoxPeer> CreateComboBoxPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                          const TRect& bounds, backend::ComboBoxEvents& events);

} // namespace toolkit::win32
