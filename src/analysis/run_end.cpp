#include "analysis/run_end.h"

#include <exception>
#include <new>

#include "runtime/error.h"
#include "runtime/text.h"

namespace kvt::analysis {

std::string atLine(const std::string& file, std::size_t line, const std::string& what) {
  return file + " LINE " + std::to_string(line) + ": " + what;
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
