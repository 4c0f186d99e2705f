// Replays every file of a seed corpus through a fuzz entry point, so that the corpora run
// as ordinary tests.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  int LNb = 0;
  for (const auto& LEntree : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream LFichier(LEntree.path(), std::ios::binary);
    const std::vector<char> LOctets{std::istreambuf_iterator<char>(LFichier), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(LOctets.data()), LOctets.size());
    ++LNb;
  }
  std::printf("%d inputs replayed\n", LNb);
  return LNb > 0 ? 0 : 1;
}
