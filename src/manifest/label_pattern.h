#pragma once
// Wildcard patterns over window labels: "*" any run, "?" one character, "[...]" a class with
// ranges and "!"/"^" negation, "\" makes the next character literal.

#include <string>
#include <string_view>
#include <vector>

#include "manifest/result.h"

namespace quorvale {

class LabelPattern {
 public:
  // Fails with the position (0-based, in bytes) and the reason, e.g. for an unclosed "[".
  static Result<LabelPattern> compile(std::string_view pattern);

  [[nodiscard]] bool matches(std::string_view label) const;
  [[nodiscard]] const std::string& source() const { return source_; }

 private:
  struct Range {
    char first;
    char last;
  };
  struct Token {
    enum class Kind { Literal, AnyOne, AnyRun, Class } kind;
    char literal = 0;
    bool negated = false;
    std::vector<Range> ranges = {};
  };

  LabelPattern(std::string source, std::vector<Token> tokens)
      : source_(std::move(source)), tokens_(std::move(tokens)) {}
  [[nodiscard]] static bool token_matches(const Token& token, char c);

  std::string source_;
  std::vector<Token> tokens_;
};

}  // namespace quorvale
