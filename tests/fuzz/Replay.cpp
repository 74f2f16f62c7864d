// Stands in for the fuzzing engine where there is none: hands each file named on the command line, or each
// file in a folder named there, to the fuzzer once, as the engine would, in the order of their names.
//
//     <fuzzer> FILE_OR_FOLDER...
//
// A folder that does not exist is passed over, so that a corpus may be named before it has been learnt; but a
// replay that finds no input at all fails.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);
/// A fuzzer that keeps something from one input to the next may end it here, before the process ends.
extern "C" __attribute__((weak)) void phonicsFuzzerEnd();

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& place)
{
    if (!fs::is_directory(place))
        return {place};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// The whole file in a block of its very size, so that the sanitizers see a read past its end.
bool replay(const fs::path& file)
{
    const size_t size = fs::file_size(file);
    const auto bytes = std::make_unique<std::uint8_t[]>(size);
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.get()), std::streamsize(size))) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    // Named before it runs, so that the last name shown is that of an input that ends the process.
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.get(), size);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i]))
            continue;
        for (const fs::path& file : inputsIn(argv[i])) {
            if (!replay(file))
                return 1;
            ++replayed;
        }
    }
    if (phonicsFuzzerEnd)
        phonicsFuzzerEnd();
    std::printf("%zu inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
