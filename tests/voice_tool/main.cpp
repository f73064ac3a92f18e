// Stands in for the host's voice tools. The first word that names a file is its input and the last
// its output, which gets the input's text and then the command line, with files by their bare
// names. An input that says "broken" gives no output.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int count, char** words) {
  std::vector<std::string> files;
  std::string line = words[0];
  for (const std::string& word : std::vector<std::string>(words + 1, words + count)) {
    const size_t separator = word.find_last_of("\\/");
    if (separator != std::string::npos) files.push_back(word);
    line += " " + word.substr(separator + 1);
  }

  std::ifstream input(files.front(), std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(input), {});
  if (!input || text == "broken") return 1;
  std::ofstream(files.back(), std::ios::binary) << text << "; " << line;
}
