// How the program's text files look on disk: UTF-8, written with CR LF line ends, read back leniently.
//
// Settings, one-line choice files and logs may have been written by an older desktop program or edited
// by hand, so reading accepts a UTF-8 byte-order mark and single bytes that are not UTF-8 (taken as
// Latin-1), and never fails. Nothing here touches a file: the callers read and write the bytes.
#pragma once

#include <string>
#include <string_view>

// Bytes of a text file to valid UTF-8: a leading UTF-8 byte-order mark is dropped, every well-formed
// UTF-8 sequence is kept, and every other byte becomes the Latin-1 character of that value.
std::string DecodeTextBytes(std::string_view bytes);

// UTF-8 text to the bytes of a text file: each line feed not already preceded by a carriage return
// becomes CR LF, so text that already holds CR LF is not given a second CR.
std::string EncodeTextLineEnds(std::string_view text);

// Number of UTF-16 code units that a valid UTF-8 text takes (characters beyond U+FFFF count two).
int CountUtf16Units(std::string_view utf8);
