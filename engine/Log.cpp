// The engine log's sinks.
#include "engine/Log.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

struct Sinks {
  std::FILE* file = nullptr;
  bool toStderr = true;
  // Information lines (what the services and the host were asked) reach stderr only when asked for;
  // the file and the captures get every line.
  bool verbose = false;
  LogCapture* capture = nullptr;
  // A line written again and again (every frame) reaches the sinks once, then as a count.
  LogLevel lastLevel = LogLevel::Info;
  std::string lastText;
  long repeats = 0;
};

// Repeats of the last line are reported in one line this often, and when another line comes.
constexpr long kRepeatReportEvery = 100000;

Sinks& GetSinks() {
  static Sinks sinks;
  return sinks;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

void WriteTo(std::FILE* out, LogLevel level, std::string_view text) {
  std::fputs(Prefix(level), out);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void WriteToSinks(const Sinks& sinks, LogLevel level, std::string_view text) {
  if (sinks.toStderr && (sinks.verbose || level != LogLevel::Info)) WriteTo(stderr, level, text);
  if (sinks.file != nullptr) WriteTo(sinks.file, level, text);
}

void ReportRepeats(Sinks& sinks) {
  if (sinks.repeats == 0) return;
  WriteToSinks(sinks, sinks.lastLevel, fmt::format("(the line above came {} more times)", sinks.repeats));
  sinks.repeats = 0;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  Sinks& sinks = GetSinks();
  for (LogCapture* c = sinks.capture; c != nullptr; c = c->outer_) c->lines_.push_back({level, std::string(text)});
  if (level == sinks.lastLevel && text == sinks.lastText) {
    if (++sinks.repeats == kRepeatReportEvery) ReportRepeats(sinks);
    return;
  }
  ReportRepeats(sinks);
  sinks.lastLevel = level;
  sinks.lastText = text;
  WriteToSinks(sinks, level, text);
}

bool Log::OpenFile(const std::string& path) {
  CloseFile();
  GetSinks().file = std::fopen(path.c_str(), "a");
  if (GetSinks().file == nullptr) {
    Error("cannot open log file {}", path);
    return false;
  }
  return true;
}

void Log::CloseFile() {
  Sinks& sinks = GetSinks();
  ReportRepeats(sinks);
  if (sinks.file != nullptr) std::fclose(sinks.file);
  sinks.file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) { GetSinks().toStderr = enabled; }

void Log::SetVerbose(bool verbose) { GetSinks().verbose = verbose; }

LogCapture::LogCapture() : outer_(GetSinks().capture) { GetSinks().capture = this; }

LogCapture::~LogCapture() { GetSinks().capture = outer_; }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const LogLine& line : lines_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace engine
