// hold_file PATH SHARE: another program that has PATH open, as the game or
// an editor of the player's may have it while pwedit rewrites the file.
// SHARE is what it lets others do meanwhile: "read", "read-write" or
// "none". It says "held" once the file is open and keeps it until its
// standard input ends.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  DWORD share = 0;
  if (std::wcscmp(argv[2], L"read") == 0) share = FILE_SHARE_READ;
  if (std::wcscmp(argv[2], L"read-write") == 0) share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE file = CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  std::fputs("held\n", stdout);
  std::fflush(stdout);
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
  CloseHandle(file);
  return 0;
}
