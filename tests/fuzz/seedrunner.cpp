// The main of a fuzz harness outside the fuzzing build: runs the harness once
// over every file of the folders and files it is given (its seeds), and once
// over an empty input, as libFuzzer would begin. A harness that aborts on one
// of them fails the test; so does a seed folder without a single file, which
// would prove nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool runFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    static const uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(given, error)) {
            for (const auto &entry : std::filesystem::recursive_directory_iterator(given, error)) {
                if (!entry.is_regular_file())
                    continue;
                if (!runFile(entry.path()))
                    return 1;
                ++inputs;
            }
        } else {
            if (!runFile(given))
                return 1;
            ++inputs;
        }
        if (error) {
            std::fprintf(stderr, "cannot list %s: %s\n", given.c_str(), error.message().c_str());
            return 1;
        }
    }
    std::printf("%d inputs, no finding\n", inputs);
    return inputs > 0 ? 0 : 1;
}
