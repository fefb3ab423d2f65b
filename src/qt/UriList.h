#pragma once
#include <string_view>
#include <vector>

#include "rtl/String.h"

// The local files that a drag's "text/uri-list" payload names, as full paths in
// the order of the list.
//
// Lines end in CRLF or LF; a line that starts with "#" is a comment. An entry
// becomes a path only when it is a local file URL: "file:///p", "file:/p",
// "file://localhost/p" or "file://<this machine's host name>/p". Anything
// else (another host, another scheme, a relative or malformed URL, a query or
// fragment, a path holding NUL) names no file here and is skipped, since a
// guessed path could name some other file that a rename would then move.
//
// The path is percent-decoded to bytes before it is read as UTF-8, so a name in
// a legacy encoding keeps its bytes (as U+DC80 + byte, see rtl/Utf.h) and goes
// back to the file system unchanged.
std::vector<String> FilePathsFromUriList(std::string_view payload);

// As above, with the host name that counts as this machine given (tests).
std::vector<String> FilePathsFromUriList(std::string_view payload, std::string_view thisHost);
