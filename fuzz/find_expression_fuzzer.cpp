// Arbitrary find lines through the expression parser and the reduction.
//
// Checked for every input: a line the parser takes reduces to one letter for
// any found flags (never reaching the internal checks), and both the parser's
// verdict and every value agree with a small recursive evaluator of the same
// grammar written independently below: keywords in brackets, groups side by
// side (or joined by "&") are ANDed, "," ORs, AND binds tighter than OR,
// brackets group.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/find_expression.h"
#include "search/find_games.h"
#include "base/MiscUnit.h"

namespace {

// ---- The independent evaluator ---------------------------------------------

struct Node {
  int keyword = -1;                        // a keyword's number, or -1 for an operator
  bool isAnd = false;                      // operator: AND of the children, else OR
  std::vector<Node> children;
};

class ReferenceParser {
 public:
  explicit ReferenceParser(std::string text) : text_(std::move(text)) {
    // "&" counts as a blank everywhere, inside keywords too.
    for (char& c : text_) {
      if (c == '&') c = ' ';
    }
  }

  // The tree of the whole line, or nothing when it is not an expression.
  std::optional<Node> Parse() {
    SkipBlanks();
    std::optional<Node> node = Expression();
    SkipBlanks();
    if (!node || at_ != text_.size() || keywords_.empty() || keywords_.size() > 16) return std::nullopt;
    return node;
  }

  const std::vector<std::string>& keywords() const { return keywords_; }

 private:
  // expression := term { "," term }
  std::optional<Node> Expression() {
    Node any{-1, false, {}};
    for (;;) {
      std::optional<Node> term = Term();
      if (!term) return std::nullopt;
      any.children.push_back(std::move(*term));
      SkipBlanks();
      if (Peek() != ',') break;
      ++at_;
      SkipBlanks();
    }
    return any;
  }

  // term := group { group }
  std::optional<Node> Term() {
    Node all{-1, true, {}};
    do {
      std::optional<Node> group = Group();
      if (!group) return std::nullopt;
      all.children.push_back(std::move(*group));
      SkipBlanks();
    } while (Peek() == '<');
    return all;
  }

  // group := "<" keyword ">" | "<" expression ">"; a "<" after the opening
  // bracket and blanks opens an inner group, anything else begins a keyword.
  std::optional<Node> Group() {
    if (Peek() != '<') return std::nullopt;
    ++at_;
    std::size_t look = at_;
    while (look < text_.size() && text_[look] == ' ') ++look;
    if (look < text_.size() && text_[look] == '<') {
      at_ = look;
      std::optional<Node> inner = Expression();
      SkipBlanks();
      if (!inner || Peek() != '>') return std::nullopt;
      ++at_;
      return inner;
    }
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != '<' && text_[at_] != '>') ++at_;
    if (at_ == start || Peek() != '>') return std::nullopt;
    keywords_.push_back(text_.substr(start, std::min<std::size_t>(at_ - start, 63)));
    ++at_;
    return Node{static_cast<int>(keywords_.size()) - 1, false, {}};
  }

  void SkipBlanks() {
    while (Peek() == ' ') ++at_;
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  std::string text_;
  std::size_t at_ = 0;
  std::vector<std::string> keywords_;
};

bool Value(const Node& node, const std::vector<bool>& found) {
  if (node.keyword >= 0) return found[static_cast<std::size_t>(node.keyword)];
  for (const Node& child : node.children) {
    if (Value(child, found) != node.isAnd) return !node.isAnd;
  }
  return node.isAnd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A find line as the command takes it: at most 201 characters, upper case.
  std::string line(reinterpret_cast<const char*>(data), std::min(size, zenthor::kMaxFindString));
  zenthor::UpperAscii(line);

  zenthor::FindExpression parsed;
  const bool parses = zenthor::ParseFindExpression(line, parsed);
  ReferenceParser reference(line);
  const std::optional<Node> tree = reference.Parse();
  if (parses != tree.has_value()) std::abort();
  if (!parses) return 0;
  if (parsed.count != static_cast<int>(reference.keywords().size())) std::abort();
  for (int k = 0; k < parsed.count; ++k) {
    if (parsed.keywords[static_cast<std::size_t>(k)].text != reference.keywords()[static_cast<std::size_t>(k)]) std::abort();
  }

  // Every combination of up to 8 keywords, random ones beyond.
  std::uint64_t state = 0x9E3779B97F4A7C15u ^ size;
  for (std::size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 0x100000001B3u;
  const int rounds = parsed.count <= 8 ? (1 << parsed.count) : 256;
  std::vector<bool> found(static_cast<std::size_t>(parsed.count));
  for (int round = 0; round < rounds; ++round) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    for (int k = 0; k < parsed.count; ++k) {
      const bool flag = parsed.count <= 8 ? ((round >> k) & 1) != 0 : ((state >> k) & 1) != 0;
      found[static_cast<std::size_t>(k)] = flag;
      parsed.keywords[static_cast<std::size_t>(k)].found = flag;
    }
    const zenthor::FindReduction reduction = zenthor::ReduceFindExpression(parsed);
    if (reduction != zenthor::FindReduction::kTrue && reduction != zenthor::FindReduction::kFalse) std::abort();
    if ((reduction == zenthor::FindReduction::kTrue) != Value(*tree, found)) std::abort();
  }
  return 0;
}
