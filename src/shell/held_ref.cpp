/*
 * Out-of-line releases for the held references, so only this file needs the toolkit headers.
 */
#include "shell/held_ref.h"

#include <webkit2/webkit2.h>

namespace quorvale::shell {

void ObjectRelease::operator()(void* object) const { g_object_unref(object); }

void UserScriptRelease::operator()(WebKitUserScript* script) const {
  webkit_user_script_unref(script);
}

}  // namespace quorvale::shell
