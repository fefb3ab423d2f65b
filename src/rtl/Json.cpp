/*
 * Wraps nlohmann JSON parsing and type checks so that every failure surfaces as EJsonError, with
 * its UTF-8 message converted to String. A caller gets the value in the type it asked for or an
 * exception.
 */
#include "rtl/Json.h"

#include "rtl/Utf.h"

namespace {

// For what "width" and the text "abc", this gives: width: number expected, found "abc". dump()
// shows the value as JSON, so a string keeps its quotes.
[[noreturn]] void Expected(const Json& value, std::string_view what, std::string_view expected) {
  std::string message;
  if (!what.empty()) message.append(what).append(": ");
  message.append(expected).append(" expected, found ").append(value.dump());
  RaiseJsonError(message);
}

}  // namespace

void RaiseJsonError(std::string_view message) { throw EJsonError(Utf8ToString(message)); }

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    RaiseJsonError(e.what());
  }
}

float JsonNumber(const Json& value, std::string_view what) {
  if (!value.is_number()) Expected(value, what, "number");
  return value.get<float>();
}

bool JsonBoolean(const Json& value, std::string_view what) {
  if (!value.is_boolean()) Expected(value, what, "true or false");
  return value.get<bool>();
}

const std::string& JsonText(const Json& value, std::string_view what) {
  if (!value.is_string()) Expected(value, what, "text");
  return value.get_ref<const std::string&>();
}

String JsonString(const Json& value, std::string_view what) { return Utf8ToString(JsonText(value, what)); }
