/*
 * Builds a large, reproducible benchmark collection. MoveTextsOf cuts a sample file into move
 * texts, each running from a line starting "1." to a result. GenerateCollection draws from those
 * texts with a fixed-seed generator, wraps each in tag headers or a loose two-line heading, and
 * adds comment lines to reach a target size. Each name table feeds Pick, so every game's headers
 * are drawn from these lists.
 */
#include "bench/collection/collection_generator.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace zenthor::bench {

namespace {

constexpr const char* kSurnames[] = {"Anand", "Kramnik", "Carlsen", "Polgar", "Short", "Timman", "Ivanchuk",
                                     "Gelfand", "Topalov", "Adams", "Leko", "Svidler", "Shirov", "Karpov"};
constexpr const char* kFirstNames[] = {"A.", "Boris", "Judit", "Nigel D", "Jan H", "Vassily", "Peter", "Michael"};
constexpr const char* kEvents[] = {"Linares", "Wijk aan Zee", "Dortmund Sparkassen", "Olympiad", "Club Ch",
                                   "Hastings Premier", "Open", "World Cup", "Bundesliga"};
constexpr const char* kSites[] = {"Linares ESP", "Wijk aan Zee NED", "Dortmund GER", "Moscow RUS", "Reno USA",
                                  "Hastings ENG", "?", "Bled SLO"};
constexpr const char* kRemarks[] = {
    "White keeps the initiative after the exchange of the light-squared bishops.",
    "An interesting try; the knight heads for f5 where it eyes d6 and g7.",
    "Black had to play for ...c5 at once, since the pawn on e5 cramps his game.",
    "The critical position. After 18. Rad1 the rook would support the d-pawn.",
    "Not 22...Qxb2? 23. Rb1 and the queen is trapped.",
    "A typical manoeuvre in such structures, aiming at the weak square d5.",
    "The endgame is about equal, but White's king is closer to the centre.",
};

template <typename T, std::size_t N>
const T& Pick(std::mt19937& rng, const T (&items)[N]) {
  // Uses a plain modulo of the 32-bit draw, and each call uses up one draw of rng.
  return items[rng() % N];
}

std::string LastWord(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r' || trimmed.back() == ' ')) {
    trimmed.pop_back();
  }
  // Without a blank or newline, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
  // trimmed text is the last word.
  return trimmed.substr(trimmed.find_last_of(" \n") + 1);
}

std::string ResultTagOf(const std::string& terminator) {
  // Any other last word gets the unknown result "*" in the Result tag.
  if (terminator == "1-0" || terminator == "0-1" || terminator == "1/2-1/2") return terminator;
  return "*";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // CR is stripped so CR LF and LF files give the same lines, and blank lines are dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Comment lines of about extra bytes.
std::string Comments(std::mt19937& rng, std::size_t extra) {
  std::string comments;
  while (comments.size() < extra) comments += std::string("{") + Pick(rng, kRemarks) + "}\r\n";
  return comments;
}

std::string Headers(std::mt19937& rng, int number, const std::string& result) {
  // The year runs from 1950 to 2009, the month from 10 to 12 and the day from 10 to 27.
  const int year = 1950 + static_cast<int>(rng() % 60);
  std::string h;
  h += std::string("[Event \"") + Pick(rng, kEvents) + " " + std::to_string(year) + "\"]\r\n";
  h += std::string("[Site \"") + Pick(rng, kSites) + "\"]\r\n";
  h += "[Date \"" + std::to_string(year) + "." + std::to_string(10 + rng() % 3) + "." +
       std::to_string(10 + rng() % 18) + "\"]\r\n";
  h += "[Round \"" + std::to_string(1 + number % 13) + "\"]\r\n";
  h += std::string("[White \"") + Pick(rng, kSurnames) + ", " + Pick(rng, kFirstNames) + "\"]\r\n";
  h += std::string("[Black \"") + Pick(rng, kSurnames) + ", " + Pick(rng, kFirstNames) + "\"]\r\n";
  h += "[Result \"" + result + "\"]\r\n";
  h += "[WhiteElo \"" + std::to_string(2400 + rng() % 400) + "\"]\r\n";
  h += "[BlackElo \"" + std::to_string(2400 + rng() % 400) + "\"]\r\n";
  h += std::string("[ECO \"") + static_cast<char>('A' + rng() % 5) + std::to_string(10 + rng() % 90) + "\"]\r\n";
  // The blank line ends the tag section before the moves.
  return h + "\r\n";
}

std::string LooseHeading(std::mt19937& rng) {
  return std::string(Pick(rng, kSurnames)) + " - " + Pick(rng, kSurnames) + "\r\n" + Pick(rng, kEvents) + " " +
         std::to_string(1950 + rng() % 60) + "\r\n";
}

}  // namespace

std::vector<std::string> MoveTextsOf(const std::string& collection) {
  std::vector<std::string> texts;
  std::string current;
  for (const std::string& line : Lines(collection)) {
    // Until a game starts, lines that do not begin with "1." are skipped. Text still open at the
    // end, because no result was seen, is dropped.
    if (current.empty() && line.rfind("1.", 0) != 0) continue;  // headings and tags
    current += line + "\r\n";
    const std::string last = LastWord(line);
    if (last == "1-0" || last == "0-1" || last == "1/2-1/2") {
      texts.push_back(current);
      current.clear();
    }
  }
  return texts;
}

std::string GenerateCollection(const std::vector<std::string>& moveTexts, int games, std::size_t targetBytes) {
  // The fixed seed makes the same arguments give the same text.
  std::mt19937 rng(20261212);
  // max guards the division when games is 0 or less; the loop then adds no games.
  const std::size_t perGame = targetBytes / static_cast<std::size_t>(std::max(games, 1));
  std::string out;
  out.reserve(targetBytes + targetBytes / 8);
  for (int n = 1; n <= games; ++n) {
    // moveTexts must not be empty, or the modulo divides by zero.
    const std::string& moves = moveTexts[rng() % moveTexts.size()];
    const std::string terminator = LastWord(moves);
    // Every tenth game gets a loose heading instead of tags.
    std::string game = (n % 10 == 0) ? LooseHeading(rng) : Headers(rng, n, ResultTagOf(terminator));
    // The comments go after the first line of moves, varying around the
    // average size and keeping every game below the loader's limit.
    const std::size_t firstLineEnd = moves.find("\r\n") + 2;
    // perGame must be at least 1, so targetBytes must be at least games. With 12 MiB and 4000
    // games, perGame is 3145 and wanted runs from 1572 to 4716.
    const std::size_t wanted = perGame / 2 + rng() % perGame;
    const std::size_t base = game.size() + moves.size();
    // Comments make up the gap to wanted, but no more than brings the game to 4200 bytes; for a
    // game of 900 bytes that wants 3000, extra is 2100.
    const std::size_t extra = std::min(wanted > base ? wanted - base : 0, std::size_t{4200} - std::min(base, std::size_t{4200}));
    game += moves.substr(0, firstLineEnd) + Comments(rng, extra) + moves.substr(firstLineEnd);
    // A blank line separates each game from the next.
    out += game + "\r\n";
  }
  return out;
}

}  // namespace zenthor::bench
