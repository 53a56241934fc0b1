/*
 * Measures and cuts texts by columns. IsValidUtf8 and SequenceLength decide whether a text counts
 * in characters or in bytes. TextWidth, CutToWidth and FitToWidth make that decision once for the
 * whole text and then count or cut in that unit. CutBytesAtCharacter enforces a byte limit and
 * steps back so that no UTF-8 character is split.
 */
#include "base/text_width.h"

#include <algorithm>

namespace zenthor {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[at], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  // Returns 0 for a stray continuation byte (0x80–0xBF), for the overlong leads 0xC0 and 0xC1, and
  // for leads above 0xF4.
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;   // the second byte's range, narrowed to rule out
  unsigned char high = 0xBF;  // overlong forms, surrogates and values too large
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 needs a second byte from A0 on, which shuts out overlong three-byte forms; ED stops at
    // 9F, which shuts out surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 needs 90 or more against overlong forms, and F4 at most 8F, which keeps values within
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length check comes first, so a sequence cut off at the text's end is refused before any
  // byte past the end is read.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Counted in characters: valid UTF-8 that is not plain ASCII.
bool CountsCharacters(std::string_view text) { return !IsAscii(text) && IsValidUtf8(text); }

std::size_t CharacterCount(std::string_view text) {
  // Counting the bytes that are not continuation bytes gives the character count, but only for
  // valid UTF-8; callers first check with CountsCharacters.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

// The first count characters of valid UTF-8.
std::string_view CharacterPrefix(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  // A prefix shorter than count characters is possible; the loop stops at the text's end.
  for (std::size_t n = 0; at < text.size() && n < count; ++n) at += SequenceLength(text, at);
  return text.substr(0, at);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t TextWidth(std::string_view text) {
  return CountsCharacters(text) ? CharacterCount(text) : text.size();
}

std::string_view CutToWidth(std::string_view text, std::size_t width) {
  return CountsCharacters(text) ? CharacterPrefix(text, width) : text.substr(0, width);
}

std::string FitToWidth(std::string_view text, std::size_t width) { return FitToWidth(text, width, width); }

std::string FitToWidth(std::string_view text, std::size_t keep, std::size_t width) {
  keep = std::min(keep, width);
  const bool characters = CountsCharacters(text);
  std::string field(characters ? CharacterPrefix(text, keep) : text.substr(0, keep));
  // keep is at most width, so the subtraction cannot go negative. For example, "Müller" is 7 bytes
  // and 6 characters; at width 8 it gets 2 blanks.
  field.append(width - (characters ? CharacterCount(field) : field.size()), ' ');
  return field;
}

std::string_view CutBytesAtCharacter(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Here maxBytes is below text.size(), so text[cut] can be read; the loop backs up over
  // continuation bytes to the lead byte of the split character.
  std::size_t cut = maxBytes;
  while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  if (cut == maxBytes) return text.substr(0, maxBytes);
  // Moved back only for UTF-8: the whole character that was split must be one.
  const std::size_t length = SequenceLength(text, cut);
  // Falls back to the plain byte cut unless all three hold: the bytes from cut form one valid
  // sequence, that sequence runs past maxBytes, and everything before cut is valid UTF-8. For
  // example, "aé" (61 C3 A9) cut at 2 backs up to 1 and returns "a".
  if (length == 0 || cut + length <= maxBytes || !IsValidUtf8(text.substr(0, cut))) return text.substr(0, maxBytes);
  return text.substr(0, cut);
}

}  // namespace zenthor
