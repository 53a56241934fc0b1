// The program's small text routines.
//
// Two kinds of text are in use:
//  - short strings: std::string values of at most 255 characters (console
//    input, file names, messages, header fields). Routines that lengthen a
//    short string cut it at kShortStringMax. Character positions in results
//    are counted from 1, 0 (or -1 where stated) meaning "not found".
//  - zero-terminated texts: char buffers ending in a 0 byte (game texts and
//    the interpreter's work buffers). Offsets are counted from 0. The routines
//    whose names end in Z work on these; the caller owns the buffer and its
//    capacity.
//
// Blanks are the space character; a tab counts as a blank only where a routine
// says so. Letter case is folded for the ASCII letters only.
//
// The few checks marked "ends the run" guard against programming errors (a
// malformed mask, a missing scratch buffer); ordinary input never reaches them.
//
// Routines marked "kept for completeness" belong to the utility set as a
// whole but have no caller in the program today; their tests keep them true
// to the rules above for the command that next needs one.
//
// Every replacing routine takes the new text first, then the text it
// replaces, then the string it works on.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zenthor {

inline constexpr std::size_t kShortStringMax = 255;

// Cuts s to at most 255 characters.
void CutToShort(std::string& s);

// ---- Blank handling -------------------------------------------------------

// Tabs become blanks, leading and trailing blanks go, every run of blanks
// becomes one blank.
void CollapseBlanks(std::string& s);

// True if CollapseBlanks would leave s unchanged (true for "").
bool IsCollapsed(std::string_view s);

// CollapseBlanks on a zero-terminated text, in place; returns the new length.
std::size_t CollapseBlanksZ(char* text);

// CollapseBlanks on the first length bytes of data, in place (no terminator is
// read or written); returns the new length.
std::size_t CollapseBlanksIn(char* data, std::size_t length);

// Remove leading (trailing) blanks only; tabs stay.
void TrimLeftBlanks(std::string& s);
void TrimRightBlanks(std::string& s);

// Every run of two or more blanks becomes one blank; leading and trailing
// blanks are kept (as one blank each).
void CollapseBlankRuns(std::string& s);

// Tabs to blanks, trimmed both ends, blank runs collapsed, upper-cased.
void CanonicalUpper(std::string& s);

// ---- Case, search and compare -------------------------------------------

char UpperAsciiChar(char c);
void UpperAscii(std::string& s);

// 1-based position of sub in s ignoring ASCII case; 0 if absent or sub empty.
std::size_t PosNoCase(std::string_view sub, std::string_view s);

// -1, 0 or 1 comparing the upper-cased texts byte by byte.
int CompareNoCase(std::string_view a, std::string_view b);

// s begins with prefix (cut to 31 characters); an empty prefix gives false.
// Kept for completeness.
bool StartsWith(std::string_view prefix, std::string_view s);

std::size_t CountChar(char ch, std::string_view s);

// 1-based position of the n-th ch in s; 0 if there are fewer than n. Kept
// for completeness.
std::size_t NthCharPos(char ch, std::string_view s, int n);

// 1-based position of the first ch at or after position from; -1 if none, if
// from is below 1 or if s is shorter than from. Kept for completeness.
int CharPosFrom(char ch, int from, std::string_view s);

// 1-based position of the last ch; 0 if none. Kept for completeness.
std::size_t LastCharPos(char ch, std::string_view s);

// ch is one of the digits 0 to 9 (inline: the move readers test every character).
constexpr bool IsDigitChar(char ch) { return ch >= '0' && ch <= '9'; }

// s is not empty and holds only the digits 0 to 9.
bool IsAllDigits(std::string_view s);

// ---- Words and fields -----------------------------------------------------

// The n-th (from 1) blank-separated word of s after collapsing its blanks;
// "" if s has fewer than n words.
std::string NthWord(std::string_view s, int n);

// Number of words of s after collapsing its blanks.
int WordCount(std::string_view s);

// The n-th (from 1) field of the zero-terminated text, fields being ended by
// separator or the end of the text; a double quote switches protection of
// separators on and off, and a field beginning with a double quote loses its
// first and last characters. At most limit characters are copied to out, which
// must have room for limit + 1 bytes; out is always zero-terminated and
// returned. A missing field, or a field that is a lone double quote, gives "".
char* GetWordP(char separator, char* out, const char* text, int n, int limit);

// The characters of text from offset from to offset to (both included) as a
// short string; "" when to < from. Stops at the text's terminator. Kept for
// completeness.
void CopyRangeZ(std::string& s, const char* text, std::size_t from, std::size_t to);

// ---- Numbers ----------------------------------------------------------------

// The decimal value of s (leading blanks and a sign allowed); 0 when s is not
// a whole number that fits 32 bits.
std::int32_t ValOrZero(std::string_view s);

// n right-aligned in width columns (blanks in front); longer when it does not fit.
std::string RightAligned(std::int32_t n, int width);

// n right-aligned in width columns, leading blanks turned into zeros (-5 in
// width 4 is "-005"); width stars (at most 16) when n does not fit.
std::string ZeroPadded(std::int32_t n, int width);

// ---- Editing ----------------------------------------------------------------

// Length n (at most 255): filled with blanks (or ch), or cut. Both kept for
// completeness.
void SetLengthPad(std::string& s, std::size_t n);
void SetLengthFill(std::string& s, std::size_t n, char ch);

// s followed by t, cut at 255.
void AppendText(std::string& s, std::string_view t);

// Appends ch unless s already has 255 characters. Kept for completeness.
void AppendChar(std::string& s, char ch);

// Replaces the first occurrence of oldText in s by newText; false if absent.
// When s is full and the replacement could never shrink it (newText at least
// as long as oldText and beginning with it), s becomes
// "***programmer error***" and the result is false, which ends a caller's
// replace-all loop.
bool ReplaceFirst(std::string_view newText, std::string_view oldText, std::string& s);

// ReplaceFirst again and again until it returns false, each time from the
// start, so that a replacement may make a new occurrence ("  " by " " leaves
// no two blanks in a row); returns how many replacements were made.
int ReplaceAll(std::string_view newText, std::string_view oldText, std::string& s);

// The same two on texts of any length (a tag section, an imported panel):
// nothing is cut at 255 characters. newText must not contain oldText, or
// ReplaceAllLong would never end.
bool ReplaceFirstLong(std::string_view newText, std::string_view oldText, std::string& s);
int ReplaceAllLong(std::string_view newText, std::string_view oldText, std::string& s);

// The same on a zero-terminated text. A longer replacement is built in
// scratch (which must hold the result) and copied back; the caller makes sure
// text has room for it. A longer replacement without scratch ends the run.
// Kept for completeness.
bool ReplaceFirstZ(std::string_view newText, std::string_view oldText, char* text, char* scratch);

// Positions (1 to 255) found by MatchMask.
using MaskPositions = std::bitset<256>;

// Finds every place where mask matches s, without overlaps, adding each
// 1-based start position to positions. Mask characters: "?" any, "A" upper
// case letter, "a" lower case letter, "N"/"n" digit, "X"/"x" letter or digit,
// "E"/"e" exactly the sample's character at that place. Mask and sample (each
// cut to 31 characters) must be equally long and the mask well formed, or the
// run ends. True if anything matched.
bool MatchMask(std::string_view mask, std::string_view sample, std::string_view s, MaskPositions& positions);

}  // namespace zenthor
