#pragma once

#include <memory>
#include <string>

#include "engine/object/argument.h"

namespace legions {

/// The base of every window's open record. A record needs a default constructor: a window that is opened without one
/// gets a fresh record.
struct OpenData : Payload {
    /// Set by the window manager; such a window closes through `close_sceneEventWindow`.
    bool IsSceneEventWindow = false;

    /// Added to the name of the window's frame, for debugging.
    virtual std::string description() const { return {}; }
};

/// Any open record, given by value or by pointer; or none.
struct OpenRecord : std::shared_ptr<OpenData> {
    OpenRecord(std::nullptr_t = nullptr) {}
    template <std::derived_from<OpenData> T>
    OpenRecord(std::shared_ptr<T> record) : shared_ptr(std::move(record)) {}
    template <std::derived_from<OpenData> T>
    OpenRecord(T record) : shared_ptr(std::make_shared<T>(std::move(record))) {}
};

/// A window to open once a scene has been brought back.
struct OpenWindowParam {
    std::string windowName;
    OpenRecord openData;
};

/// For a window that does its own closing when its close button, its backdrop or the back key asks for it.
class ICustomClose {
public:
    virtual void OnCustomClose() = 0;

protected:
    ~ICustomClose() = default;
};

}  // namespace legions
