#pragma once
// Where the order's file goes. The order window asks this place to save, open and keep an unsaved
// order for the next start; the platform's build brings one implementation (CMake chooses its
// source): on the desktop files the user chooses in the file dialogs and the recovery file in the
// user's data folder; on the page what the browser offers for downloads, uploads and storage.

#include <functional>
#include <optional>
#include <string>

#include "order/OrderFile.h"

namespace app {

// What became of a save.
struct TSaveOutcome {
    enum class TKind { Saved, Cancelled, Failed };
    TKind Kind = TKind::Cancelled;
    std::string Path;     // Saved: where the order is now, to save there again
    std::string Message;  // Failed: for the user, naming the file and the reason
};

// An order read from a file, or why not (the failure names the line).
struct TOpenedOrder {
    std::string Path;  // the file read
    order::TOrderReading Reading;
};

class TOrderFilePlace {
public:
    virtual ~TOrderFilePlace() = default;

    // Saves the order at `path`; with an empty `path` the user chooses one first (and may cancel).
    // `suggestedName` is the name a dialog starts with.
    virtual TSaveOutcome Save(const order::TOrder& order, const std::string& path,
                              const std::string& suggestedName) = 0;
    // The user chooses a file and `opened` gets it read; nothing is called when the user cancels.
    // `opened` may be called later, once the user has chosen (the page's upload).
    virtual void ChooseAndOpen(std::function<void(TOpenedOrder)> opened) = 0;
    // The file at `path` read (the command line's file, a dropped file).
    virtual TOpenedOrder Open(const std::string& path) = 0;

    // ---- The unsaved order kept for the next start
    // Keeps the order where the next start finds it; "" when kept, else why not.
    virtual std::string KeepUnsaved(const order::TOrder& order) = 0;
    // The kept order read, std::nullopt when none is kept.
    virtual std::optional<TOpenedOrder> KeptUnsaved() = 0;
    // Forgets the kept order (it was taken, refused or bad).
    virtual void ForgetUnsaved() = 0;

    // ---- The page's own: the order kept as it changes, and shared as a link. The desktop keeps
    // files only when the user asks: there these do nothing.
    // Keeps the order as it stands for the next visit. "" when kept, or when it failed and the
    // user was told already; else the message for the user (once, until keeping works again).
    virtual std::string KeepCurrent(const order::TOrder&) { return ""; }
    // The order the last visit kept, read; std::nullopt when none. A kept text that does not read
    // is put aside and the failure says where.
    virtual std::optional<TOpenedOrder> KeptCurrent() { return std::nullopt; }
    // The order the address brought (a shared link), read; std::nullopt when it brought none. The
    // address forgets it once read, so that a reload does not bring it again.
    virtual std::optional<TOpenedOrder> SharedOrder() { return std::nullopt; }
    // Whether the address brings an order (read or not): the order window then opens at start.
    virtual bool AddressBringsOrder() { return false; }

    // What became of a share: the system's share sheet has the link, or the clipboard, or the
    // browser refused both (the window shows the link then), or the link would be too long.
    struct TShareOutcome {
        enum class TKind { Sheet, Copied, Refused, TooLong };
        TKind Kind = TKind::Refused;
        std::string Link;
    };
    // Whether «Поделиться» is offered at all (the page only).
    virtual bool CanShare() const { return false; }
    // Hands the order's link to the system's share sheet, or copies it; a link over
    // order::kLongestSharedLink is not shared (TooLong).
    virtual TShareOutcome Share(const order::TOrder&) { return {}; }
};

// This platform's place.
TOrderFilePlace& OrderFilePlace();

} // namespace app
