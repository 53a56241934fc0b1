#include "interpreter/tokenizer.h"

#include <algorithm>
#include <cstring>

#include "shell/MiscUnit.h"

namespace zenthor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when a move number begins after the blank at position i: digits up to
// a "." or a blank, or up to the end of the move text.
bool MoveNumberFollows(const char* text, int i, int n) {
  for (int j = i + 1; j < n; ++j) {
    const char c = text[j];
    if (c == '.' || c == ' ') return true;
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Joins a move number that ends a line to the move on the next line: every
// "." directly followed by a CR loses the CR. Returns the new length of the
// move text, n less the CRs removed from within it.
int JoinNumbersAcrossLines(char* text, int n) {
  char* out = text;
  int removedBefore = 0;
  for (const char* in = text; *in != '\0'; ++in) {
    *out++ = *in;
    if (in[0] == '.' && in[1] == '\r') {
      if (in + 1 - text < n) ++removedBefore;
      ++in;
    }
  }
  *out = '\0';
  return n - removedBefore;
}

}  // namespace

void TokenizeMoveText(TokenTable& table, const GameEntry& entry, int limit) {
  table.count = 0;
  const int capacity = std::min<int>(limit <= 0 ? MaxHalfMoves : limit, MaxHalfMoves);
  char* text = table.textBuffer.data();
  const std::string& source = entry.text;
  const std::size_t start = std::min<std::size_t>(entry.moveStart, source.size());
  const std::size_t copied = std::min<std::size_t>(source.size() - start, MaxGameText);
  std::memcpy(text, source.data() + start, copied);
  text[copied] = '\0';

  const int moveLength = std::clamp<int>(entry.moveLength, 0, static_cast<int>(copied));
  int n = moveLength;
  if (std::strstr(text, ".\r") != nullptr) n = JoinNumbersAcrossLines(text, n);
  const int textEnd = static_cast<int>(std::strlen(text));
  for (int i = 0; i <= moveLength && i < textEnd; ++i) {
    if (text[i] == '\r') text[i] = ' ';
  }
  // The loader's move text has single blanks between its words; runs of
  // blanks in any other text are taken as one, so that every blank is
  // followed by a word.
  n = static_cast<int>(CollapseBlanksIn(text, static_cast<std::size_t>(n)));

  char* token = table.tokenBuffer.data();
  int tokenLength = 0;
  int state = 0;
  auto startToken = [&] { tokenLength = 0; };
  for (int i = 0; i <= n; ++i) {
    const bool atEnd = i == n;
    const char c = atEnd ? ' ' : text[i];
    if (state == 0) {
      if (c == ' ' || c == '.') {
        startToken();
        state = 1;
      }
      continue;
    }
    if (c != ' ') {
      if (tokenLength < MaxGameText) token[tokenLength++] = c;
      continue;
    }
    MoveToken& stored = table.tokens[static_cast<std::size_t>(table.count)];
    stored.length = static_cast<std::uint8_t>(std::min(tokenLength, kMoveTextLength));
    std::memcpy(stored.chars.data(), token, stored.length);
    while (stored.length > 0 && stored.chars[stored.length - 1u] == ' ') --stored.length;
    ++table.count;
    if (table.count >= capacity) break;
    if (state == 1) {
      startToken();
      state = 2;
    } else if (!atEnd && MoveNumberFollows(text, i, n)) {
      state = 0;
    } else {
      startToken();
      state = 1;
    }
  }
}

bool ApplyToken(ChessGame& game, const TokenTable& table, int i) { return game.ApplyMoveText(table.Token(i).view()); }

MoveNumber MoveNumberOf(int n) {
  return {static_cast<std::int16_t>((n + 1) / 2), n % 2 == 1 ? White : Black};
}

std::string FormatMoveLabel(int n, std::string_view text) {
  const MoveNumber number = MoveNumberOf(n);
  std::string label = std::to_string(number.number);
  label += number.side == White ? "." : "...";
  label += text.substr(0, kMoveTextLength);
  return label;
}

}  // namespace zenthor
