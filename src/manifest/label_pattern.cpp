/*
 * Compiles a wildcard pattern once into a list of Literal, AnyOne, AnyRun and Class tokens and
 * matches window labels against that list. compile scans the text left to right and stops at the
 * first syntax error, reporting its byte position. matches walks the label and the tokens
 * together, remembering only the last AnyRun to backtrack to. All comparisons are byte-wise; class
 * ranges compare as unsigned bytes.
 */
#include "manifest/label_pattern.h"

#include <utility>

namespace quorvale {
namespace {

// For example, "a[b" gives: window pattern "a[b" is invalid at position 1: unclosed character
// class "[".
Error pattern_error(std::string_view pattern, std::size_t position, std::string_view reason) {
  return Error{"window pattern \"" + std::string(pattern) + "\" is invalid at position " +
               std::to_string(position) + ": " + std::string(reason)};
}

}  // namespace

Result<LabelPattern> LabelPattern::compile(std::string_view pattern) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '*') {
      // Runs of "*" mean the same as one and would only slow matching down.
      if (tokens.empty() || tokens.back().kind != Token::Kind::AnyRun) {
        tokens.push_back({Token::Kind::AnyRun});
      }
      ++i;
    } else if (c == '?') {
      tokens.push_back({Token::Kind::AnyOne});
      ++i;
    } else if (c == '\\') {
      // A lone trailing backslash has nothing to make literal, so its own position is reported.
      if (i + 1 == pattern.size()) return pattern_error(pattern, i, "escape \"\\\" at the end");
      tokens.push_back({Token::Kind::Literal, pattern[i + 1]});
      i += 2;
    } else if (c == '[') {
      const std::size_t open = i++;
      Token token{Token::Kind::Class};
      if (i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^')) {
        token.negated = true;
        ++i;
      }
      bool closed = false;
      bool first = true;
      // Each pass reads one member, a single character or a low-high range, where either end may
      // be escaped.
      while (i < pattern.size()) {
        // A "]" straight after the opening (and any negation) is a member, not the end.
        if (pattern[i] == ']' && !first) {
          closed = true;
          ++i;
          break;
        }
        first = false;
        char low = pattern[i];
        if (low == '\\') {
          // A backslash that ends the text leaves closed false, so the error points at the opening
          // "[".
          if (i + 1 == pattern.size()) break;
          low = pattern[++i];
        }
        ++i;
        char high = low;
        // A "-" followed by "]" is a member, not a range: "[a-]" holds 'a' and '-'.
        if (i + 1 < pattern.size() && pattern[i] == '-' && pattern[i + 1] != ']') {
          const std::size_t dash = i;
          high = pattern[i + 1];
          i += 2;
          if (high == '\\') {
            if (i == pattern.size()) break;
            high = pattern[i++];
          }
          // Unsigned comparison matches the order used in token_matches; "[z-a]" fails at the
          // dash, position 2.
          if (static_cast<unsigned char>(high) < static_cast<unsigned char>(low)) {
            return pattern_error(pattern, dash, "range in character class runs backwards");
          }
        }
        token.ranges.push_back({low, high});
      }
      if (!closed) return pattern_error(pattern, open, "unclosed character class \"[\"");
      tokens.push_back(std::move(token));
    } else {
      tokens.push_back({Token::Kind::Literal, c});
      ++i;
    }
  }
  // The pattern text is kept so source() can return it.
  return LabelPattern(std::string(pattern), std::move(tokens));
}

bool LabelPattern::token_matches(const Token& token, char c) {
  switch (token.kind) {
    case Token::Kind::Literal:
      return token.literal == c;
    case Token::Kind::AnyOne:
      return true;
    case Token::Kind::Class: {
      const auto u = static_cast<unsigned char>(c);
      bool in = false;
      for (const Range& r : token.ranges) {
        if (u >= static_cast<unsigned char>(r.first) && u <= static_cast<unsigned char>(r.last)) {
          in = true;
          break;
        }
      }
      // Comparing with negated flips the result: "[!a-c]" matches 'd' but not 'b'.
      return in != token.negated;
    }
    case Token::Kind::AnyRun:
      // matches handles AnyRun itself and never passes it here.
      break;
  }
  return false;
}

bool LabelPattern::matches(std::string_view label) const {
  // Greedy matching that backtracks only to the last "*": linear in practice, never exponential.
  std::size_t t = 0;
  std::size_t s = 0;
  // npos means no "*" seen yet, so a mismatch before any star fails at once.
  std::size_t star = std::string::npos;
  std::size_t star_s = 0;
  // Trace "a*c" on "abc": 'a' matches, the star records s=1, 'c' fails on 'b', so the star absorbs
  // 'b' (s=2) and 'c' then matches.
  while (s < label.size()) {
    if (t < tokens_.size() && tokens_[t].kind == Token::Kind::AnyRun) {
      star = t++;
      star_s = s;
    } else if (t < tokens_.size() && token_matches(tokens_[t], label[s])) {
      ++t;
      ++s;
    } else if (star != std::string::npos) {
      // Each retry lets the last "*" swallow one more character and resumes just after it; earlier
      // stars are never revisited.
      t = star + 1;
      s = ++star_s;
    } else {
      return false;
    }
  }
  while (t < tokens_.size() && tokens_[t].kind == Token::Kind::AnyRun) ++t;
  // Trailing AnyRun tokens match an empty rest, so "ab*" matches "ab"; otherwise every token must
  // be used.
  return t == tokens_.size();
}

}  // namespace quorvale
