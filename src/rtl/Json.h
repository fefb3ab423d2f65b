#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "rtl/Exception.h"
#include "rtl/String.h"

// JSON data as the program's data files store it: objects keep their order.
using Json = nlohmann::ordered_json;

// What is wrong with a piece of JSON data. The helpers below raise it with
// what they found; a reader knows where it is in its data, catches it there
// and raises its own exception with the place and this message.
class EJsonError : public Exception {
 public:
  using Exception::Exception;
};

// Raises EJsonError with the message (UTF-8).
[[noreturn]] void RaiseJsonError(std::string_view message);

// The document; EJsonError with the parser's message when the text is not JSON.
Json ParseJson(std::string_view text);

// The value as the type asked for. Otherwise EJsonError "<what>: number
// expected, found <the value>" (without "<what>: " when what is empty).
float JsonNumber(const Json& value, std::string_view what = {});
bool JsonBoolean(const Json& value, std::string_view what = {});
const std::string& JsonText(const Json& value, std::string_view what = {});  // as stored, UTF-8
String JsonString(const Json& value, std::string_view what = {});
