/*
 * Plays random legal games by the project's rules and writes each as collection text. One State
 * lives across AppendGame calls: a seeded generator, a main model that plays the game, a second
 * model that replays a prefix for variations, and a Candidates list that proposes from-to moves
 * from the exported board for a model to accept or reject. AppendGame draws the game's style,
 * plays the moves, then draws headers and each move's spelling, marks, comments and variations,
 * and word-wraps them into out. Every draw comes from the one generator in a fixed order, so
 * adding or moving a draw changes the bytes written for a seed.
 */
#include "bench/million/random_games.h"

#include <array>
#include <string_view>
#include <vector>

#include "base/error_reporting.h"
#include "rules/board_geometry.h"
#include "rules/chess_game.h"

namespace zenthor::bench {

namespace {

constexpr std::string_view kSyllables[] = {"ka", "ro", "vi", "ne", "zu", "ma", "li", "to", "se", "da", "ba", "ko",
                                           "ri", "va", "no", "pe", "gu", "ha", "mi", "lo", "tu", "sa", "de", "fi"};
constexpr std::string_view kWords[] = {
    "the",    "white", "black",  "attack", "defence", "pawn",   "knight",  "bishop", "rook",   "queen",
    "king",   "side",  "centre", "better", "worse",   "winning", "drawn",   "game",   "move",   "line",
    "threat", "mate",  "file",   "rank",   "endgame", "opening", "position", "weak",   "strong", "square",
    "only",   "best",  "after",  "this",   "with",    "idea",    "plan",     "loses",  "wins",   "keeps"};
constexpr std::string_view kEventKinds[] = {"Open", "Ch", "Cup", "Memorial", "Masters", "Rapid", "Blitz", "League"};
constexpr std::string_view kPromotions = "QRBN";

// Where the pieces of the side to move may go by their steps, before the
// rules decide whether the move is legal: from-to texts such as "e2e4",
// with a promotion letter where a pawn reaches the last rank.
class Candidates {
 public:
  // Squares run from 0 (a1) to 63 (h8), file fastest. Own pieces block a target and enemy pieces
  // may be taken, with no regard to check; the model's rules reject what is illegal.
  void Collect(const Board& board, Colour side, SeededRandom& random) {
    texts_.clear();
    for (int from = 0; from < 64; ++from) {
      const Square& s = board[static_cast<std::size_t>(from)];
      if (s.piece == kNoPiece || s.colour != side) continue;
      switch (s.piece) {
        case kPawn: AddPawn(board, side, from, random); break;
        case kKnight:
          for (int k = 0; k < kGeometry.knightCount[static_cast<std::size_t>(from)]; ++k) {
            AddIfFree(board, side, from, kGeometry.knightTargets[static_cast<std::size_t>(from)][static_cast<std::size_t>(k)]);
          }
          break;
        // Diagonal directions run from kFirstDiagonal up to kFirstOrthogonal and straight ones
        // from there up to kNoDirection, so the queen's range covers both.
        case kBishop: AddRays(board, side, from, kFirstDiagonal, kFirstOrthogonal); break;
        case kRook: AddRays(board, side, from, kFirstOrthogonal, kNoDirection); break;
        case kQueen: AddRays(board, side, from, kFirstDiagonal, kNoDirection); break;
        case kKing:
          for (int to = 0; to < 64; ++to) {
            if ((kGeometry.neighbours[static_cast<std::size_t>(from)] >> to) & 1U) AddIfFree(board, side, from, to);
          }
          // From e1 or e8 both two-square king steps are offered whatever stands between.
          if (from == 4 || from == 60) {  // castling; the rules decide whether it is allowed
            Add(from, from + 2);
            Add(from, from - 2);
          }
          break;
        default: break;
      }
    }
  }

  bool empty() const { return texts_.empty(); }
  std::size_t size() const { return texts_.size(); }
  const std::string& at(std::size_t i) const { return texts_[i]; }
  // Overwrites entry i with the last one and shrinks by one, so the order changes; the caller
  // picks at random anyway.
  void Drop(std::size_t i) {
    texts_[i] = texts_.back();
    texts_.pop_back();
  }

 private:
  // Index 12 gives "e2": 12 % 8 = 4 is file 'e', and 12 / 8 = 1 is rank '2'.
  static std::string SquareName(int index) {
    return {static_cast<char>('a' + index % 8), static_cast<char>('1' + index / 8)};
  }
  void Add(int from, int to, char promotion = 0) {
    std::string text = SquareName(from) + SquareName(to);
    if (promotion != 0) text += promotion;
    texts_.push_back(std::move(text));
  }
  void AddIfFree(const Board& board, Colour side, int from, int to) {
    const Square& t = board[static_cast<std::size_t>(to)];
    if (t.piece == kNoPiece || t.colour != side) Add(from, to);
  }
  // Walks at most rayLength steps toward the edge, stops before an own piece, and stops after the
  // first enemy piece, which is kept.
  void AddRays(const Board& board, Colour side, int from, int firstDirection, int endDirection) {
    for (int d = firstDirection; d < endDirection; ++d) {
      int to = from;
      for (int step = 0; step < kGeometry.rayLength[static_cast<std::size_t>(from)][static_cast<std::size_t>(d)]; ++step) {
        to += kDirectionDelta[d];
        const Square& t = board[static_cast<std::size_t>(to)];
        if (t.piece != kNoPiece && t.colour == side) break;
        Add(from, to);
        if (t.piece != kNoPiece) break;
      }
    }
  }
  void AddPawn(const Board& board, Colour side, int from, SeededRandom& random) {
    const int forward = side == kWhite ? 8 : -8;
    const int rank = from / 8 + 1;
    const int file = from % 8 + 1;
    // A pawn one step from its last rank promotes; each of its targets draws its own letter
    // uniformly from QRBN, one generator draw per target.
    const bool promotes = rank == (side == kWhite ? 7 : 2);
    const auto add = [&](int to) { Add(from, to, promotes ? kPromotions[static_cast<std::size_t>(random.Below(4))] : 0); };
    const int ahead = from + forward;
    // A push needs the square ahead empty and free of an en passant marker; the double step also
    // needs the pawn on its start rank and the square two ahead empty.
    if (board[static_cast<std::size_t>(ahead)].piece == kNoPiece &&
        board[static_cast<std::size_t>(ahead)].epMarker == 0) {
      add(ahead);
      const int twoAhead = ahead + forward;
      if (rank == (side == kWhite ? 2 : 7) && board[static_cast<std::size_t>(twoAhead)].piece == kNoPiece) {
        add(twoAhead);
      }
    }
    // The file check keeps an a- or h-file pawn from wrapping to the other edge. A diagonal target
    // counts when it holds a piece or an en passant marker not of the mover's colour.
    for (const int df : {-1, 1}) {
      if (file + df < 1 || file + df > 8) continue;
      const Square& t = board[static_cast<std::size_t>(ahead + df)];
      if ((t.piece != kNoPiece || t.epMarker != 0) && t.colour != side) add(ahead + df);
    }
  }

  std::vector<std::string> texts_;
};

}  // namespace

struct RandomGameWriter::State {
  // Members are built in declaration order, so reporter exists before game and side are given it.
  explicit State(std::uint64_t seed) : random(seed), game(reporter), side(reporter) {}

  SeededRandom random;
  ErrorReporter reporter;
  ChessGame game;
  ChessGame side;  // plays the variations
  Candidates candidates;
  std::vector<std::string> played;  // the from-to texts of the game's moves

  // Plays one random legal move; false when the side to move has none.
  bool PlayRandomMove(ChessGame& model) {
    Board board;
    model.ExportBoard(board, false);
    candidates.Collect(board, model.SideToMove(), random);
    while (!candidates.empty()) {
      const auto i = static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())));
      if (model.ApplyMoveText(candidates.at(i))) return true;
      candidates.Drop(i);
    }
    return false;
  }

  std::string Word() { return std::string(kWords[static_cast<std::size_t>(random.Below(std::size(kWords)))]); }

  std::string Name() {
    std::string name;
    const int syllables = 2 + random.Below(3);
    for (int i = 0; i < syllables; ++i) name += kSyllables[static_cast<std::size_t>(random.Below(std::size(kSyllables)))];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
  }

  std::string Comment() {
    std::string text = "{";
    const int words = 2 + random.Below(12);
    for (int i = 0; i < words; ++i) text += (i == 0 ? "" : " ") + Word();
    return text + "}";
  }

  // The move as written: strict short algebraic, or one of the spellings
  // people type.
  std::string Spelling(ChessGame& model, int n, bool sloppy) {
    std::string san(model.WriteSan(n).view());
    if (!sloppy) return san;
    const MoveRecord& record = model.HistoryRecord(n);
    // One draw of eight picks the style: 0 coordinates, 1 and 2 marks removed, 3 an added "=", and
    // 4 to 7 strict notation.
    switch (random.Below(8)) {
      case 0: {  // from-to coordinates, with a dash now and then
        // Castling gets "o-o" or "o-o-o" half the time, else "0-0"; other moves take the from-to
        // text kept in played.
        if (record.castling != 0) return random.Chance(50) ? "o-o" + std::string(record.castling == 2 ? "-o" : "") : "0-0";
        std::string text = played[static_cast<std::size_t>(n - 1)];
        if (n > 1 && random.Chance(30)) text.insert(2, "-");  // "1.b1-c3" would hide move 1
        return text;
      }
      case 1:
      case 2: {  // no capture or check marks
        std::string text;
        for (char c : san) {
          if (c != 'x' && c != '+') text += c;
        }
        return text;
      }
      case 3:
        if (record.castling != 0) return record.castling == 1 ? "O-O" : "O-O-O";
        if (record.promotion != kNoPiece && san.size() >= 3) {
          // The search starts at index 2, past a pawn's file letter and "x": "exd8Q" becomes
          // "exd8=Q".
          const std::size_t letter = san.find_first_of("QRBN", 2);
          if (letter != std::string::npos) san.insert(letter, "=");
        }
        return san;
      default: return san;
    }
  }

  // A variation of one to five legal moves in place of half-move n.
  std::string Variation(int n) {
    // Replays played[0] to played[n - 2], so the second model stands before half-move n and the
    // variation replaces that move.
    side.ResetGame();
    for (int i = 0; i < n - 1; ++i) side.ApplyMoveText(played[static_cast<std::size_t>(i)]);
    std::string text = "(";
    const int length = 1 + random.Below(5);
    for (int i = 0; i < length && PlayRandomMove(side); ++i) {
      const int h = side.halfMovesPlayed();
      // A white move gets its number, "5. "; a variation opening with black's move gets "4... "
      // only as its first word.
      if (h % 2 == 1) {
        text += std::to_string((h + 1) / 2) + ". ";
      } else if (i == 0) {
        text += std::to_string(h / 2) + "... ";
      }
      text += std::string(side.WriteSan(h).view()) + " ";
    }
    // Drops the trailing blank; when the first random move already fails, the text is just "(" and
    // the result is "()".
    if (text.back() == ' ') text.pop_back();
    return text + ")";
  }
};

// The writer owns State through a raw pointer and deletes it in the destructor.
RandomGameWriter::RandomGameWriter(std::uint64_t seed) : state_(new State(seed)) {}

RandomGameWriter::~RandomGameWriter() { delete state_; }

namespace {

// Appends words to out in lines of at most width characters (a word longer
// than that stands on a line of its own).
void AppendWrapped(const std::vector<std::string>& words, std::size_t width, std::string& out) {
  std::size_t column = 0;
  for (const std::string& w : words) {
    // A word starts a new line when the column, one blank and the word would pass width: at column
    // 77 a three-letter word needs 81 > 79.
    if (column > 0 && column + 1 + w.size() > width) {
      out += "\r\n";
      column = 0;
    }
    if (column > 0) {
      out += ' ';
      ++column;
    }
    out += w;
    column += w.size();
  }
  out += "\r\n";
}

}  // namespace

void RandomGameWriter::AppendGame(std::string& out) {
  State& s = *state_;
  SeededRandom& r = s.random;
  // Ten percent of games are loose text and 35% sloppy. The target is 10 to 39 half-moves in 20%
  // of games, 40 to 119 in 60%, and 120 to 299 in the rest.
  const bool loose = r.Chance(10);
  const bool sloppy = r.Chance(35);
  const int pick = r.Below(100);
  const int target = pick < 20 ? 10 + r.Below(30) : pick < 80 ? 40 + r.Below(80) : 120 + r.Below(180);

  s.game.ResetGame();
  s.played.clear();
  bool ended = false;
  while (s.game.halfMovesPlayed() < target) {
    if (!s.PlayRandomMove(s.game)) {
      ended = true;
      break;
    }
    const MoveRecord& last = s.game.HistoryRecord(s.game.halfMovesPlayed());
    // played keeps each move as coordinates for sloppy spellings and variation replays; "?PNBRQK"
    // turns a promotion code into its letter.
    s.played.push_back(std::string{static_cast<char>('a' + last.fromFile - 1), static_cast<char>('0' + last.fromRank),
                                   static_cast<char>('a' + last.toFile - 1), static_cast<char>('0' + last.toRank)});
    if (last.promotion != kNoPiece) s.played.back() += "?PNBRQK"[last.promotion];
  }
  std::string result;
  // A game with no legal move left is a draw when the king is not attacked, else a loss for the
  // side to move. Other games draw a result: 40% 1-0, 30% 0-1, 30% a draw.
  if (ended) {
    const Colour toMove = s.game.SideToMove();
    result = !s.game.IsKingAttacked(toMove) ? "1/2-1/2" : toMove == kWhite ? "0-1" : "1-0";
  } else {
    const int p = r.Below(10);
    result = p < 4 ? "1-0" : p < 7 ? "0-1" : "1/2-1/2";
  }

  const std::string white = s.Name() + ", " + s.Name();
  const std::string black = s.Name() + ", " + s.Name();
  const std::string site = s.Name();
  const std::string event =
      s.Name() + " " + std::string(kEventKinds[static_cast<std::size_t>(r.Below(std::size(kEventKinds)))]);
  const int year = 1950 + r.Below(75);
  if (loose) {
    out += white + " - " + black + "\r\n" + event + " " + site + " " + std::to_string(year) + "\r\n";
  } else {
    const auto tag = [&](std::string_view name, const std::string& value) {
      out += "[" + std::string(name) + " \"" + value + "\"]\r\n";
    };
    tag("Event", event + " " + std::to_string(year));
    tag("Site", site);
    tag("Date", std::to_string(year) + "." + (r.Chance(50) ? "??.??" : "0" + std::to_string(1 + r.Below(9)) + ".1" +
                                                                          std::to_string(r.Below(10))));
    tag("Round", std::to_string(1 + r.Below(13)));
    tag("White", white);
    tag("Black", black);
    tag("Result", result);
    if (r.Chance(60)) {
      tag("WhiteElo", std::to_string(1800 + r.Below(1000)));
      tag("BlackElo", std::to_string(1800 + r.Below(1000)));
    }
    if (r.Chance(50)) tag("ECO", std::string(1, static_cast<char>('A' + r.Below(5))) + std::to_string(10 + r.Below(90)));
    if (r.Chance(30)) tag("Annotator", s.Name() + ", " + s.Name());
    // The count of half-moves actually played, which can fall short of target.
    tag("PlyCount", std::to_string(s.game.halfMovesPlayed()));
    if (!sloppy || r.Chance(50)) out += "\r\n";  // sloppy files often lack the blank line
  }

  std::vector<std::string> words;
  std::size_t length = 0;
  // Numbers without a dot appear in all loose text and in 40% of sloppy games.
  const bool looseNumbers = loose || (sloppy && r.Chance(40));
  for (int h = 1; h <= s.game.halfMovesPlayed(); ++h) {
    if (h % 2 == 1) {
      words.push_back(std::to_string((h + 1) / 2) + (looseNumbers ? "" : "."));
    } else if (!loose && !words.empty() && (words.back().back() == '}' || words.back().back() == ')')) {
      words.push_back(std::to_string(h / 2) + "...");
    }
    std::string move = s.Spelling(s.game, h, sloppy);
    if (r.Chance(3)) move += r.Chance(50) ? "!" : "?";
    // Gluing needs a dotted number, which gives "1.e4" and never "1e4".
    if (sloppy && !looseNumbers && h % 2 == 1 && r.Chance(50)) {
      words.back() += move;  // "1.e4"
    } else {
      words.push_back(move);
    }
    // length adds the size of the last word plus 4 per half-move; past 3000, no further NAGs,
    // comments or variations are drawn.
    if (loose || length > 3000) continue;  // loose text carries no comments; long games stay under the limit
    if (r.Chance(2)) words.push_back("$" + std::to_string(1 + r.Below(20)));
    if (r.Chance(8)) words.push_back(s.Comment());
    if (h > 1 && r.Chance(4)) words.push_back(s.Variation(h));
    length += words.back().size() + 4;
  }
  words.push_back(result);
  // Strict games wrap at 79 columns, sloppy ones at a width drawn from 50 to 89; the extra line
  // end after them leaves an empty line after the game.
  AppendWrapped(words, sloppy ? 50 + static_cast<std::size_t>(r.Below(40)) : 79, out);
  out += "\r\n";
}

}  // namespace zenthor::bench
