#pragma once

#include <QString>
#include <cstdint>

// The workstation's folder browser: only file-system folders can be chosen, modal to the owner
// window while it is up. It opens at the given folder (the one the caller's box shows), or at the
// desktop when that is blank or gone.
class FolderPicker {
public:
    // The window the browser belongs to, as a window handle; 0 for none.
    using Owner = std::uintptr_t;

    virtual ~FolderPicker() = default;
    // The chosen folder's path; empty when the operator cancels or the path cannot be had.
    virtual QString browse(Owner owner, const QString& title, const QString& start) = 0;
};
