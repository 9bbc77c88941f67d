#pragma once
// A reference its holder gives back when it goes: g_autoptr for what outlives one scope, a member
// or an element of a container. The releases are defined out of line, so a header that holds
// one needs no toolkit header.

#include <memory>

#include "shell/gtk_types.h"

namespace quorvale::shell {

struct ObjectRelease {
  void operator()(void* object) const;  // g_object_unref
};

struct UserScriptRelease {
  void operator()(WebKitUserScript* script) const;
};

template <typename T>
using HeldObject = std::unique_ptr<T, ObjectRelease>;
using HeldUserScript = std::unique_ptr<WebKitUserScript, UserScriptRelease>;

}  // namespace quorvale::shell
