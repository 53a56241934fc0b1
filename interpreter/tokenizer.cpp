#include "interpreter/tokenizer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/MiscUnit.h"

namespace zenthor {

namespace {

// True when a move number begins after the blank at position i: digits up to
// a "." or a blank, or up to the end of the move text.
bool MoveNumberFollows(const char* text, int i, int n) {
  for (int j = i + 1; j < n; ++j) {
    const char c = text[j];
    if (c == '.' || c == ' ') return true;
    if (!IsDigitChar(c)) return false;
  }
  return true;
}

// Copies the move text into the work buffer ready for splitting and returns
// its length: a move number that ends a line joins the move on the next line
// ('12.' CR 'Nf3' reads '12.Nf3'), every other line break becomes a blank,
// and a run of blanks (which the loader's text never has) counts as one.
int PrepareMoveText(char* out, const char* in, int length) {
  std::memcpy(out, in, static_cast<std::size_t>(length));
  out[length] = '\0';
  int n = length;
  for (char* cr = static_cast<char*>(std::memchr(out, '\r', static_cast<std::size_t>(n))); cr != nullptr;
       cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(out + n - cr)))) {
    if (cr > out && cr[-1] == '.') {
      std::memmove(cr, cr + 1, static_cast<std::size_t>(out + n - cr));  // the end mark moves too
      --n;
    } else {
      *cr = ' ';
    }
  }
  if (std::strstr(out, "  ") == nullptr) return n;
  int squeezed = 0;
  for (int i = 0; i < n; ++i) {
    if (out[i] == ' ' && squeezed > 0 && out[squeezed - 1] == ' ') continue;
    out[squeezed++] = out[i];
  }
  out[squeezed] = '\0';
  return squeezed;
}

}  // namespace

void TokenizeMoveText(TokenTable& table, const GameEntry& entry, int limit) {
  table.count = 0;
  const int capacity = std::min<int>(limit <= 0 ? MaxHalfMoves : limit, MaxHalfMoves);
  const std::string_view source = entry.text.View();
  const std::size_t start = std::min<std::size_t>(entry.moveStart, source.size());
  const auto available = static_cast<std::int32_t>(
      std::min<std::size_t>(source.size() - start, std::numeric_limits<std::int32_t>::max() - 1));
  const int moveLength = std::clamp<std::int32_t>(entry.moveLength, 0, available);
  if (table.textBuffer.size() < static_cast<std::size_t>(moveLength) + 1) {
    table.textBuffer.resize(static_cast<std::size_t>(moveLength) + 1);
  }
  char* text = table.textBuffer.data();
  const int n = PrepareMoveText(text, source.data() + start, moveLength);

  // Position n is the separator after the move text: it only ends the last token.
  int tokenStart = 0;
  int state = 0;  // 0 in a move number, 1 in white's move, 2 in black's move
  for (int i = 0; i <= n; ++i) {
    const char c = i == n ? ' ' : text[i];
    if (state == 0) {
      if (c == ' ' || c == '.') {
        tokenStart = i + 1;
        state = 1;
      }
      continue;
    }
    if (c != ' ') {
      // Straight to the blank that ends the token.
      const void* blank = std::memchr(text + i, ' ', static_cast<std::size_t>(n - i));
      i = (blank == nullptr ? n : static_cast<int>(static_cast<const char*>(blank) - text)) - 1;
      continue;
    }
    MoveToken& stored = table.tokens[static_cast<std::size_t>(table.count)];
    stored.length = static_cast<std::uint8_t>(std::min(i - tokenStart, kMoveTextLength));
    std::memcpy(stored.chars.data(), text + tokenStart, stored.length);
    ++table.count;
    if (table.count >= capacity) break;
    if (state == 2 && i != n && MoveNumberFollows(text, i, n)) {
      state = 0;
    } else {
      state = state == 1 ? 2 : 1;
      tokenStart = i + 1;
    }
  }
}

bool ApplyToken(ChessGame& game, const TokenTable& table, int i) { return game.ApplyMoveText(table.Token(i).view()); }

MoveNumber MoveNumberOf(int n) {
  return {static_cast<std::int16_t>((n + 1) / 2), n % 2 == 1 ? kWhite : kBlack};
}

std::string FormatMoveLabel(int n, std::string_view text) {
  const MoveNumber number = MoveNumberOf(n);
  std::string label = std::to_string(number.number);
  label += number.side == kWhite ? "." : "...";
  label += text.substr(0, kMoveTextLength);
  return label;
}

}  // namespace zenthor
