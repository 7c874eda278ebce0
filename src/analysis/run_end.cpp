#include "analysis/run_end.h"

#include <exception>
#include <new>

#include "runtime/error.h"
#include "runtime/text.h"

namespace kvt::analysis {

std::string atLine(const std::string& file, std::size_t line, const std::string& what,
                   Wording wording) {
  return file + (wording == Wording::Capitals ? " LINE " : " line ") + std::to_string(line) +
         ": " + what;
}

std::string sentenceCase(const std::string& capitals) {
  std::string out = capitals;
  std::size_t i = 0;
  const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < out.size()) {
    if (!letter(out[i]) && !small(out[i]) && !digit(out[i])) {
      ++i;
      continue;
    }
    // A word: letters and digits, with dots inside (a file name).
    std::size_t end = i;
    bool smallLetters = false, digits = false, dotted = false;
    while (end < out.size()) {
      const char c = out[end];
      if (letter(c) || small(c) || digit(c)) {
        smallLetters |= small(c), digits |= digit(c);
        ++end;
      } else if (c == '.' && end + 1 < out.size() &&
                 (letter(out[end + 1]) || small(out[end + 1]) || digit(out[end + 1]))) {
        dotted = true;
        ++end;
      } else {
        break;
      }
    }
    // The member's ends and the unit of force keep their own spelling.
    const std::string word = out.substr(i, end - i);
    if (word == "KN")
      out[i + 1] = 'N', out[i] = 'k';
    else if (word == "IP" || word == "TP")
      ;
    else if (!smallLetters && !digits && !dotted)
      for (std::size_t k = i; k < end; ++k) out[k] = static_cast<char>(out[k] - 'A' + 'a');
    i = end;
  }
  return out;
}

std::string describeCurrentException() {
  try {
    throw;
  } catch (const InputFault& e) {
    return e.what();
  } catch (const runtime::Error& e) {
    return "run-time error " + std::to_string(e.number()) + " (" + e.description() + ")";
  } catch (const std::bad_alloc&) {
    return "not enough memory for this frame";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an internal error";
  }
}

RunEnd guardedRun(const std::function<RunEnd()>& body, const std::string& prefix, bool capitals) {
  RunEnd end;
  try {
    end = body();
  } catch (...) {
    try {
      throw;
    } catch (const InputFault&) {
      end.status = RunEnd::BadInput;
    } catch (...) {
      end.status = RunEnd::Failed;
    }
    end.message = prefix + describeCurrentException();
  }
  if (capitals) end.message = runtime::UCase(end.message);
  return end;
}

}  // namespace kvt::analysis
