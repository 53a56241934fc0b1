// A move text in a small fixed buffer: what the move writers return and what
// the move repair rewrites, without touching the heap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zenthor {

// The longest move text read or written.
inline constexpr int kMoveTextLength = 8;

class MoveText {
 public:
  static constexpr int kCapacity = 16;

  MoveText() = default;
  // The first kCapacity characters of text.
  explicit MoveText(std::string_view text) { Assign(text); }

  void Assign(std::string_view text) {
    length_ = static_cast<int>(std::min<std::size_t>(text.size(), kCapacity));
    if (length_ > 0) std::memcpy(chars_, text.data(), static_cast<std::size_t>(length_));
  }

  int size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::string_view view() const { return {chars_, static_cast<std::size_t>(length_)}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }

  // Character at position pos counted from 1, or 0 when pos is outside the text.
  char At(int pos) const { return pos >= 1 && pos <= length_ ? chars_[pos - 1] : '\0'; }
  void Set(int pos, char c) {
    if (pos >= 1 && pos <= length_) chars_[pos - 1] = c;
  }

  void Append(char c) {
    if (length_ < kCapacity) chars_[length_++] = c;
  }
  void Append(std::string_view text) {
    for (char c : text) Append(c);
  }

  // Inserts c so that it becomes the character at position pos (1 to size + 1).
  // A full buffer loses its last character.
  void Insert(int pos, char c) {
    if (pos < 1 || pos > length_ + 1) return;
    if (length_ == kCapacity) --length_;
    if (pos > length_) {
      chars_[length_++] = c;
      return;
    }
    std::memmove(chars_ + pos, chars_ + pos - 1, static_cast<std::size_t>(length_ - pos + 1));
    chars_[pos - 1] = c;
    ++length_;
  }

  // Removes count characters from position pos on.
  void Remove(int pos, int count) {
    if (pos < 1 || pos > length_ || count <= 0) return;
    count = std::min(count, length_ - pos + 1);
    std::memmove(chars_ + pos - 1, chars_ + pos - 1 + count, static_cast<std::size_t>(length_ - pos + 1 - count));
    length_ -= count;
  }

  // Position (from 1) of the first occurrence of needle, 0 when absent.
  int Find(std::string_view needle) const {
    const auto at = view().find(needle);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
  }

  // Replaces the first occurrence of oldText by newText; false when oldText
  // does not occur. The argument order is that of the text utilities.
  bool ReplaceFirst(std::string_view newText, std::string_view oldText) {
    const int pos = Find(oldText);
    if (pos == 0) return false;
    Remove(pos, static_cast<int>(oldText.size()));
    for (std::size_t i = 0; i < newText.size(); ++i) Insert(pos + static_cast<int>(i), newText[i]);
    return true;
  }

  // ReplaceFirst again and again, each time from the start, for at most
  // kCapacity rounds (the text is short, and a replacement that keeps making
  // new occurrences ends there); returns how many were made.
  int ReplaceAll(std::string_view newText, std::string_view oldText) {
    int count = 0;
    while (count < kCapacity && ReplaceFirst(newText, oldText)) ++count;
    return count;
  }

  void Truncate(int length) {
    if (length >= 0 && length < length_) length_ = length;
  }

  friend bool operator==(const MoveText& a, std::string_view b) { return a.view() == b; }

 private:
  char chars_[kCapacity] = {};
  int length_ = 0;
};

constexpr bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool IsRankDigit(char c) { return c >= '1' && c <= '8'; }

}  // namespace zenthor
