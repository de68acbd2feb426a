/*
 * Declares how the page's controls are made, so that callers see the backend interfaces while the
 * peer classes stay private to their .cpp files. A parent's peer must exist before its children's.
 * The button, edit and combo box peers keep a reference to their events object, which must outlive
 * them.
 */
#pragma once
// The peers of this backend, one factory function per group of controls.

#include <memory>

#include "ui/toolkit/Peers.h"

namespace toolkit::web {

std::unique_ptr<backend::FormPeer> CreateFormPeer(backend::FormEvents& events);
std::unique_ptr<backend::GroupBoxPeer> CreateGroupBoxPeer(backend::WinControlPeer& parent);
std::unique_ptr<backend::LabelPeer> CreateLabelPeer(backend::WinControlPeer& parent);
std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(backend::WinControlPeer& parent, backend::ButtonEvents& events);
std::unique_ptr<backend::EditPeer> CreateEditPeer(backend::WinControlPeer& parent, backend::EditEvents& events);
std::unique_ptr<backend::ComboBoxPeer> CreateComboBoxPeer(backend::WinControlPeer& parent,
                                                          backend::ComboBoxEvents& events);

} // namespace toolkit::web
