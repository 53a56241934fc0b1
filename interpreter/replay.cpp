#include "interpreter/replay.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/en_passant_marks.h"
#include "interpreter/tokenizer.h"
#include "base/MiscUnit.h"

namespace zenthor {

namespace {

struct Steps {
  bool carriageReturns = false;
  bool annotations = false;
  bool moveNumbers = false;
  bool board = false;
};

Steps TakeSections(std::string& sections) {
  const std::string_view s = std::string_view(sections).substr(0, 31);
  Steps steps;
  steps.carriageReturns = s.find("Car") != std::string_view::npos;
  steps.annotations = s.find("Ann") != std::string_view::npos;
  steps.moveNumbers = s.find("Pur") != std::string_view::npos;
  steps.board = s.find("Brd") != std::string_view::npos;
  sections.clear();
  return steps;
}

// Blanks move numbers and the periods after them, keeping castling written
// with zeros ('0-0', '00', '0-0-0+') whole, and collapses the blanks:
// '1.e4 e5 2.Nf3 Nc6 3.0-0' becomes 'e4 e5 Nf3 Nc6 0-0'. A move number never
// begins with "0", so a "0" that begins a word or follows a period is castling.
void RemoveMoveNumbers(char* text) {
  if (text[0] == '\0') return;
  text[0] = ' ';
  int state = 0;  // 0 in a word, 1 after a blank, 2 inside a move number
  char previous = ' ';
  for (char* p = text; *p != '\0'; ++p) {
    const char original = *p;
    if (*p == '.') *p = ' ';
    if (*p == ' ') {
      if (state == 0) state = 1;
    } else if (IsDigitChar(*p) && state != 0 && !(*p == '0' && (previous == '.' || previous == ' '))) {
      *p = ' ';
      state = 2;
    } else {
      state = 0;
    }
    previous = original;
  }
  CollapseBlanksZ(text);
}

// The move text of a number-led token. Castling written with zeros keeps its
// marks ('12.0-0+' gives '0-0+', '12...00#' gives '00#', which the move repair
// spells out); '00' and '000' alone are castling, other digits alone a move
// number ('20'), which gives no move text; a token ending in "0" is taken
// after its last period as it is; otherwise the move follows the move number
// ('12.Nf3' gives 'Nf3').
std::string_view NumberLedMoveText(std::string_view token) {
  // The usual '12.Nf3' and '12...e5' first, with the answer of the rules
  // below: a period ends the move number, and the move after it holds no
  // period and no '0-0' and does not end in "0".
  std::size_t start = 0;
  while (start < token.size() && (IsDigitChar(token[start]) || token[start] == '.')) ++start;
  if (start == token.size() && token.back() == '.') return {};  // a move number alone ('12.', '12...')
  if (start > 0 && start < token.size() && token[start - 1] == '.' && token.back() != '0') {
    bool plain = true;
    for (std::size_t i = start; i < token.size() && plain; ++i) {
      plain = token[i] != '.' && !(token[i] == '-' && token[i - 1] == '0' && i + 1 < token.size() && token[i + 1] == '0');
    }
    if (plain) return token.substr(start);
  }
  if (const auto at = token.find("0-0"); at != std::string_view::npos) return token.substr(at, kMoveTextLength);
  // After the last period, so that black's numbers ('12...00') lose all three.
  std::string_view part = token;
  if (const auto dot = token.rfind('.'); dot != std::string_view::npos) part = token.substr(dot + 1);
  const bool digitsOnly = std::all_of(part.begin(), part.end(), IsDigitChar);
  if (digitsOnly) {
    if (part == "000") return "0-0-0";
    if (part == "00") return "0-0";
    return {};
  }
  if (token.back() == '0' || part.starts_with("00")) return part.substr(0, kMoveTextLength);
  return token.substr(token.find_first_not_of(".0123456789"));
}

// The move text of one token of the cleaned text; empty for a move number.
std::string_view MoveTextOf(std::string_view token) {
  if (token.empty()) return {};
  if (token[0] != '.' && !IsDigitChar(token[0])) return token;
  return NumberLedMoveText(token);
}

// The end of the move token at p: the first blank, or textEnd. Eight
// characters are looked at at once, so that the length of a token, which
// varies from move to move, costs no mispredicted branch.
const char* TokenEnd(const char* p, const char* textEnd) {
  static_assert(std::endian::native == std::endian::little, "the first blank is the lowest byte found");
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  while (textEnd - p >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    const std::uint64_t blanksZero = word ^ (kOnes * ' ');  // a blank becomes a 0 byte
    // The lowest 0 byte sets its high bit here; bytes above it may too.
    const std::uint64_t zeros = (blanksZero - kOnes) & ~blanksZero & (kOnes * 0x80);
    if (zeros != 0) return p + std::countr_zero(zeros) / 8;
    p += 8;
  }
  while (p < textEnd && *p != ' ') ++p;
  return p;
}

// The text a replay works on: the caller's buffer, or a copy of the whole
// text, ended after the characters the request asks for. The character put
// aside for that end goes back when the replay is over, so a caller's buffer
// keeps the rest of the cleaned text.
class WorkingCopy {
 public:
  WorkingCopy(const ReplayRequest& request, const char* text) {
    const std::size_t available = std::strlen(text);
    int textLength = std::max<int>(request.textLength, 0);
    std::size_t copyLength = 0;
    if (request.buffer != nullptr && request.bufferSize > 0) {
      text_ = request.buffer;
      copyLength = std::min(available, request.bufferSize - 1);
      std::memcpy(text_, text, copyLength);
      text_[copyLength] = '\0';
      if (static_cast<std::size_t>(textLength) > request.bufferSize - 1) {
        // The text does not fit: end it at a blank so that no move is cut.
        textLength = static_cast<int>(copyLength);
        while (textLength > 1 && text_[textLength] != ' ') --textLength;
      }
    } else {
      own_.assign(text, text + available + 1);
      text_ = own_.data();
      copyLength = available;
    }
    if (textLength > 0 && static_cast<std::size_t>(textLength) < copyLength) {
      end_ = textLength;
      keptAside_ = text_[end_];
      text_[end_] = '\0';
    }
  }
  ~WorkingCopy() {
    if (end_ >= 0) text_[end_] = keptAside_;
  }
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  char* text() const { return text_; }

 private:
  std::vector<char> own_;
  char* text_ = nullptr;
  int end_ = -1;  // where the text was ended early; -1 when it was not
  char keptAside_ = '\0';
};

// The cleaning steps the request named, in place; true when the text may
// hold en-passant marks written apart, which the play then drops.
bool CleanCopy(ChessGame& game, const Steps& steps, char* copy) {
  if (steps.carriageReturns) {
    const std::size_t length = std::strlen(copy);
    for (char* cr = static_cast<char*>(std::memchr(copy, '\r', length)); cr != nullptr;
         cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(copy + length - cr)))) {
      *cr = ' ';
    }
  }
  if (steps.annotations && std::strpbrk(copy, "${([") != nullptr) StripAnnotations(copy);
  const bool marks = MayHoldEnPassantMark(copy);
  // En-passant marks go before the move numbers, whose removal would split
  // "e.p." into words.
  if (marks && steps.moveNumbers) BlankEnPassantMarks(game, copy, std::strlen(copy));
  if (steps.moveNumbers) RemoveMoveNumbers(copy);
  return marks;
}

// Plays the move of every token of the cleaned text until the request's
// limit. False at a move that cannot be played, which the message names.
bool PlayTokens(ChessGame& game, ReplayRequest& request, char* copy, bool marks) {
  const int limit = std::min<int>(request.limit, MaxHalfMoves);
  int count = 0;
  char* p = copy;
  char* const textEnd = copy + std::strlen(copy);
  do {
    char* end = p + (TokenEnd(p, textEnd) - p);
    const std::string_view move = MoveTextOf(std::string_view(p, static_cast<std::size_t>(end - p)));
    if (!move.empty()) {
      ++count;
      if (!game.ApplyMoveText(move)) {
        request.playedCount = static_cast<std::int16_t>(count - 1);
        request.message = "Bad move: (" + FormatMoveLabel(count, move) + ")";
        return false;
      }
      if (request.afterEachMove) request.afterEachMove(game);
      if (marks && JustCapturedEnPassant(game)) end = BlankEnPassantMarkAfter(end, textEnd);
    }
    p = *end == '\0' ? end : end + 1;
  } while (count < limit && *p != '\0');
  request.playedCount = static_cast<std::int16_t>(count);
  return true;
}

}  // namespace

// Outside brackets only the marks change, so the text is searched for the
// next one; a stray closing bracket makes the depth negative, and the opening
// bracket that brings it back to 0 stays.
void StripAnnotations(char* text) {
  const auto isOpening = [](char c) { return c == '(' || c == '[' || c == '{'; };
  int depth = 0;
  char* p = text;
  for (;;) {
    if (depth <= 0) {
      p += std::strcspn(p, "([{)]}$");
      if (*p == '\0') break;
      if (*p == '$') {
        // A glyph: the mark and the rest of its word go.
        do {
          *p++ = ' ';
        } while (*p != ' ' && *p != '\0');
        continue;
      }
      depth += isOpening(*p) ? 1 : -1;
      if (depth > 0 || !isOpening(*p)) *p = ' ';
      ++p;
    } else {
      // Inside brackets everything goes; only the brackets are counted.
      char* mark = p + std::strcspn(p, "([{)]}");
      std::memset(p, ' ', static_cast<std::size_t>(mark - p));
      p = mark;
      if (*p == '\0') break;
      depth += isOpening(*p) ? 1 : -1;
      *p++ = ' ';
    }
  }
  CollapseBlanksZ(text);
}

bool RunReplay(ChessGame& game, ReplayRequest& request, const char* text) {
  const Steps steps = TakeSections(request.sections);
  WorkingCopy copy(request, text);
  const bool marks = CleanCopy(game, steps, copy.text());
  game.ResetGame();
  if (!PlayTokens(game, request, copy.text(), marks)) return false;
  if (steps.board) game.ExportBoard(request.board, true);
  return true;
}

// The replay itself blanks the marks in its copy, which a buffer of the
// caller's keeps; the line breaks, which the replay does not read as blanks,
// are blanks there.
void BlankEnPassantMarks(ChessGame& game, char* text, std::size_t length) {
  std::string words(text, length);
  std::replace(words.begin(), words.end(), '\r', ' ');
  std::vector<char> blanked(length + 1);
  ReplayRequest whole;
  whole.limit = MaxHalfMoves;
  whole.buffer = blanked.data();
  whole.bufferSize = blanked.size();
  RunReplay(game, whole, words.c_str());
  for (std::size_t i = 0; i < length; ++i) {
    if (blanked[i] == ' ' && text[i] != '\r') text[i] = ' ';
  }
}

}  // namespace zenthor
