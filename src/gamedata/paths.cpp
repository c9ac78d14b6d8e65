#include "gamedata/paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace pwedit {

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::vector<std::string_view> SplitParts(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path Walk(fs::path current, const std::vector<std::string_view>& parts) {
  bool matching = true;
  for (std::string_view part : parts) {
    if (matching && part != "." && part != "..") {
      fs::path next = MatchInFolder(current, part);
      matching = Exists(next);
      current = std::move(next);
    } else {
      current /= fs::path(std::string(part));
    }
  }
  return current;
}

}  // namespace

fs::path Workspace::file(std::string_view name) const { return MatchInFolder(folder, name); }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

fs::path MatchInFolder(const fs::path& folder, std::string_view name) {
  const fs::path exact = folder / fs::path(std::string(name));
  if (Exists(exact)) return exact;
  std::error_code ec;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, name)) matches.push_back(std::move(candidate));
  }
  if (matches.empty()) return exact;
  // Two names that differ only in case: take the same one every time.
  std::sort(matches.begin(), matches.end());
  return folder / fs::path(matches.front());
}

fs::path ResolvePath(std::string_view path, const fs::path& base) {
  fs::path root;
  if (!path.empty() && IsSeparator(path.front())) {
    root = "/";
  }
  std::vector<std::string_view> parts = SplitParts(path);
#ifdef _WIN32
  if (root.empty() && !parts.empty() && parts.front().size() == 2 && parts.front()[1] == ':') {
    // A drive such as C: stands as it is.
    root = fs::path(std::string(parts.front()) + "/");
    parts.erase(parts.begin());
  }
#endif
  if (root.empty()) root = base;
  return Walk(root, parts);
}

fs::path ResolveBelow(const fs::path& folder, std::string_view relative) {
  return Walk(folder, SplitParts(relative));
}

}  // namespace pwedit
