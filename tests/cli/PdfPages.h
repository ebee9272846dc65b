#pragma once

// What a reader of a PDF report sees, through poppler's command-line tools: the number of pages,
// the text of a page and a page as an image.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace veltaro::testing {

inline std::string ShellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      out.append(buffer.data(), n);
    ::pclose(pipe);
  }
  return out;
}

// pdfinfo, pdftotext and pdftoppm (poppler-utils, which the test command installs).
inline bool PopplerAvailable() {
  return std::system(
             "command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 "
             "&& command -v pdftoppm >/dev/null 2>&1") == 0;
}

// 0 when the file is no PDF document.
inline int PdfPageCount(const std::string& pdf) {
  const std::string info = CommandOutput("pdfinfo " + ShellQuoted(pdf));
  const size_t at = info.find("\nPages:");
  if (at == std::string::npos) return 0;
  return std::atoi(info.c_str() + at + 7);
}

// The text of page `page` (1 for the first) in reading order.
inline std::string PdfPageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return CommandOutput("pdftotext -f " + n + " -l " + n + " " + ShellQuoted(pdf) + " -");
}

struct PageImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  struct Colour {
    int r, g, b;
    friend bool operator==(const Colour&, const Colour&) = default;
  };
  Colour At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // How many pixels of the rectangle have exactly this colour.
  int Count(Colour c, int left = 0, int top = 0, int right = -1, int bottom = -1) const {
    if (right < 0) right = width;
    if (bottom < 0) bottom = height;
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) == c ? 1 : 0;
    return n;
  }
  // Whether a pixel shows ink at all: thin lines come out light grey at low resolutions.
  bool IsInked(int x, int y) const {
    const Colour c = At(x, y);
    return c.r + c.g + c.b < 3 * 235;
  }
  int Inked(int left = 0, int top = 0, int right = -1, int bottom = -1) const {
    if (right < 0) right = width;
    if (bottom < 0) bottom = height;
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += IsInked(x, y) ? 1 : 0;
    return n;
  }
  // The columns from left to right that show ink somewhere in the rows top to bottom: a
  // horizontal line across them leaves every one inked.
  int InkedColumns(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int x = left; x < right; ++x) {
      bool any = false;
      for (int y = top; y < bottom && !any; ++y) any = IsInked(x, y);
      n += any ? 1 : 0;
    }
    return n;
  }
};

// Page `page` drawn at `dpi` dots per inch; an empty image when it cannot be drawn.
inline PageImage RenderPdfPage(const std::string& pdf, int page, int dpi) {
  PageImage image;
  char pattern[] = "/tmp/veltaro-page-XXXXXX";
  const int fd = ::mkstemp(pattern);
  if (fd < 0) return image;
  ::close(fd);
  const std::string file = pattern;
  const std::string n = std::to_string(page);
  const int status = std::system(("pdftoppm -f " + n + " -l " + n + " -r " + std::to_string(dpi) +
                                  " -singlefile " + ShellQuoted(pdf) + " " + ShellQuoted(file) +
                                  " >/dev/null 2>&1")
                                     .c_str());
  std::filesystem::remove(file);
  const std::string ppm = file + ".ppm";
  if (status == 0) {
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    if (magic == "P6" && maxValue == 255 && image.width > 0 && image.height > 0) {
      image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
      in.read(reinterpret_cast<char*>(image.rgb.data()),
              static_cast<std::streamsize>(image.rgb.size()));
      if (!in) image = PageImage{};
    } else {
      image = PageImage{};
    }
  }
  std::filesystem::remove(ppm);
  return image;
}

}  // namespace veltaro::testing
