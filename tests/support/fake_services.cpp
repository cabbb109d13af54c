#include "fake_services.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace testing_support {

namespace {

// These are the Win32 error numbers the registry calls return: file not found, invalid handle and
// more data.
constexpr long kErrorFileNotFound = 2;
constexpr long kErrorInvalidHandle = 6;
constexpr long kErrorMoreData = 234;

// Casting to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Empty parts from repeated separators and "." are dropped, and ".." removes the previous part but
// never climbs above the root. For example, "\a\.\b\..\c" gives {a, c} and "..\x" gives {x}.
std::vector<std::string> splitPath(const std::string& rest) {
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : rest) {
        if (c == '\\' || c == '/') flush();
        else part += c;
    }
    flush();
    return parts;
}

struct ParsedPath {
    char drive;
    std::vector<std::string> parts;
};

// "C:\a\b" -> C, {a, b}. Separators may repeat; "/" counts as "\". Paths without a drive are
// not understood.
std::optional<ParsedPath> parse(const std::string& path) {
    // A bare "C:" parses to the drive with no parts, which is the drive root.
    if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return std::nullopt;
    return ParsedPath{static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))), splitPath(path.substr(2))};
}

// This builds the key under which delete failures are stored, so any spelling of one path maps to
// the same entry. For example, "c:/Work/../a.txt" becomes "C:\A.TXT", while a path without a drive
// is only upper-cased.
std::string canonical(const std::string& path) {
    auto parsed = parse(path);
    if (!parsed) return upper(path);
    std::string result(1, parsed->drive);
    result += ':';
    for (const auto& part : parsed->parts) result += "\\" + upper(part);
    return result;
}

// Reads width bytes at offset at, least significant first; bytes 0C 00 00 00 give 12. The caller
// must make sure at + width bytes exist.
std::uint32_t readLe(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A name that MS-DOS takes as it is: one to eight characters, then at most one dot and one to
// three more, with no blank and no character that short names refuse.
bool isShortName(const std::string& name) {
    // "AUTOEXEC.BAT" passes, while "abc." (empty extension) and "a.b.c" (second dot) fail. Letter
    // case is not checked, so "readme.txt" counts as short.
    const std::size_t dot = name.find('.');
    const std::size_t base = dot == std::string::npos ? name.size() : dot;
    const std::size_t extension = dot == std::string::npos ? 0 : name.size() - dot - 1;
    if (base < 1 || base > 8 || extension > 3 || (dot != std::string::npos && extension == 0)) return false;
    if (dot != std::string::npos && name.find('.', dot + 1) != std::string::npos) return false;
    return name.find_first_of(" \"*+,/:;<=>?[]|") == std::string::npos;
}

// The short name that Windows gives a long one: the first six of its characters that short names
// allow (blanks and dots left out, other refused ones as "_"), "~" and the first number that no
// sibling's short name has, then a dot and the first three such characters of its extension; all
// in upper case.
std::string shortAlias(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    // Skipped blanks and dots do not count toward the limit, so "My Long Name" keeps "MYLONG".
    auto usable = [](const std::string& text, std::size_t most) {
        std::string kept;
        for (char c : text) {
            if (kept.size() == most) break;
            if (c == ' ' || c == '.') continue;
            kept += std::strchr("\"*+,/:;<=>?[]|", c) ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return kept;
    };
    // The extension is taken after the last dot; earlier dots in the base are dropped by usable.
    const std::size_t dot = name.rfind('.');
    const std::string base = usable(dot == std::string::npos ? name : name.substr(0, dot), 6);
    const std::string extension = dot == std::string::npos ? "" : usable(name.substr(dot + 1), 3);
    for (int number = 1;; ++number) {
        std::string alias = base + "~" + std::to_string(number);
        // When the number grows, the base is shortened so the alias stays within eight characters.
        // For example, "MYLONG" with number 10 gives "MYLONG~10" (nine characters), which is cut
        // to "MYLON~10".
        if (alias.size() > 8) alias = base.substr(0, 8 - (alias.size() - base.size())) + "~" + std::to_string(number);
        if (!extension.empty()) alias += "." + extension;
        if (!taken(alias)) return alias;
    }
}

// Predefined roots may come in their 32-bit or sign-extended 64-bit form.
platform::reg::Key rootId(platform::reg::Key key) { return key & 0xFFFFFFFFu; }
// Predefined roots are 0x80000000 to 0x8000000F. Masking to the low 32 bits lets a sign-extended
// 0xFFFFFFFF80000001 match as well.
bool isPredefined(platform::reg::Key key) { return rootId(key) >= 0x80000000u && rootId(key) <= 0x8000000Fu; }

}  // namespace

// ---- the file system -----------------------------------------------------------------------------

struct FakeServices::Node {
    std::string name;
    bool directory = false;
    std::string content;
    FileAttributes attributes;
    std::string shortName;  // the name as MS-DOS knows it: the name itself if it is short, else its alias
    std::map<std::string, std::unique_ptr<Node>> children;  // by upper-case name

    // The child by its name or its short name, in any letter case.
    Node* child(const std::string& leaf) const {
        const std::string key = upper(leaf);
        if (auto it = children.find(key); it != children.end()) return it->second.get();
        for (const auto& [name, node] : children)
            if (upper(node->shortName) == key) return node.get();
        return nullptr;
    }
    Node& add(const std::string& leaf, bool isDirectory) {
        auto node = std::make_unique<Node>();
        node->name = leaf;
        // The alias is tested against the siblings' names and short names through child(). The new
        // node is not yet in children, so it cannot collide with itself.
        node->shortName = isShortName(leaf) ? leaf : shortAlias(leaf, [this](const std::string& alias) {
            return child(alias) != nullptr;
        });
        node->directory = isDirectory;
        Node& ref = *node;
        // An existing entry with the same upper-case name would be replaced along with its
        // subtree, so callers look the leaf up first.
        children[upper(leaf)] = std::move(node);
        return ref;
    }
};

// Registry names are case-insensitive through upper-case map keys. Value bytes are raw, and REG_SZ
// text keeps its terminating NUL.
struct FakeServices::RegistryKey {
    struct Value {
        std::uint32_t type;
        std::string bytes;
    };
    std::map<std::string, std::unique_ptr<RegistryKey>> subKeys;  // by upper-case name
    std::map<std::string, Value> values;                           // by upper-case name
};

// Drive C and the directory in appPath exist before any test sets up state.
FakeServices::FakeServices() {
    addDrive('C');
    makeDirectory(appPath);
}

FakeServices::~FakeServices() = default;

void FakeServices::addDrive(char letter) {
    // Adding a drive that already exists keeps its tree.
    auto& root = drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))];
    if (!root) {
        root = std::make_unique<Node>();
        root->directory = true;
    }
}

// Each step must pass through a directory, so a file in the middle of the path yields null. "C:\"
// yields the drive root.
FakeServices::Node* FakeServices::find(const std::string& path) const {
    auto parsed = parse(path);
    if (!parsed) return nullptr;
    auto drive = drives_.find(parsed->drive);
    if (drive == drives_.end()) return nullptr;
    Node* node = drive->second.get();
    for (const auto& part : parsed->parts) {
        if (!node->directory) return nullptr;
        node = node->child(part);
        if (!node) return nullptr;
    }
    return node;
}

FakeServices::Node* FakeServices::parentOf(const std::string& path, std::string* leaf) const {
    auto parsed = parse(path);
    // For a root or drive-less path, leaf is left untouched and null is returned. A missing or
    // non-directory parent also yields null.
    if (!parsed || parsed->parts.empty()) return nullptr;
    *leaf = parsed->parts.back();
    std::string parent(1, parsed->drive);
    parent += ":\\";
    for (std::size_t i = 0; i + 1 < parsed->parts.size(); ++i) parent += parsed->parts[i] + "\\";
    Node* node = find(parent);
    return node && node->directory ? node : nullptr;
}

// Missing levels are created and existing directories are kept. This throws when a file stands
// where a directory is needed.
void FakeServices::makeDirectory(const std::string& path) {
    auto parsed = parse(path);
    if (!parsed) throw std::invalid_argument("FakeServices: no drive in " + path);
    addDrive(parsed->drive);
    Node* node = drives_[parsed->drive].get();
    for (const auto& part : parsed->parts) {
        Node* next = node->child(part);
        if (next && !next->directory) throw std::invalid_argument("FakeServices: a file is in the way of " + path);
        node = next ? next : &node->add(part, true);
    }
}

void FakeServices::writeFile(const std::string& path, const std::string& content, FileAttributes attributes) {
    auto parsed = parse(path);
    if (!parsed || parsed->parts.empty()) throw std::invalid_argument("FakeServices: not a file path: " + path);
    std::string parent(1, parsed->drive);
    parent += ":\\";
    for (std::size_t i = 0; i + 1 < parsed->parts.size(); ++i) parent += parsed->parts[i] + "\\";
    // This creates any missing parent directories. An existing file keeps its stored name and
    // short name, and only its content and attributes change.
    makeDirectory(parent);
    Node* dir = find(parent);
    Node* file = dir->child(parsed->parts.back());
    if (file && file->directory) throw std::invalid_argument("FakeServices: a directory is in the way of " + path);
    if (!file) file = &dir->add(parsed->parts.back(), false);
    file->content = content;
    file->attributes = attributes;
}

void FakeServices::setAttributes(const std::string& path, FileAttributes attributes) {
    Node* node = find(path);
    if (!node) throw std::invalid_argument("FakeServices: nothing at " + path);
    node->attributes = attributes;
}

void FakeServices::remove(const std::string& path) {
    std::string leaf;
    Node* parent = parentOf(path, &leaf);
    // The entry is erased by the node's own name, since leaf may be a short name or differ in
    // case. A missing path is ignored.
    if (Node* node = parent ? parent->child(leaf) : nullptr) parent->children.erase(upper(node->name));
}

std::optional<std::string> FakeServices::fileContent(const std::string& path) const {
    Node* node = find(path);
    if (!node || node->directory) return std::nullopt;
    return node->content;
}

std::optional<FileAttributes> FakeServices::attributes(const std::string& path) const {
    Node* node = find(path);
    if (!node) return std::nullopt;
    return node->attributes;
}

bool FakeServices::directoryExists(const std::string& path) const {
    Node* node = find(path);
    return node && node->directory;
}

void FakeServices::afterChecks(int checks, std::function<void()> action) {
    // With checks at zero or below, the action runs at once. Otherwise it runs within the
    // given-numbered later FileExists call, before that call's lookup. For example, at checks_ 3,
    // afterChecks(2, a) runs a inside the fifth FileExists and that call sees a's change.
    if (checks <= 0) {
        action();
        return;
    }
    pending_.push_back({checks_ + checks, std::move(action)});
}

bool FakeServices::FileExists(const std::string& path) {
    ++checks_;
    std::vector<std::function<void()>> due;
    // Due actions are removed first and run after the loop, so an action that queues another does
    // not disturb this iteration.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= checks_) {
            due.push_back(std::move(it->action));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
    Node* node = find(path);
    return node && !node->directory;
}

// ---- text streams --------------------------------------------------------------------------------

class FakeDirectoryWatch final : public platform::DirectoryWatch {
public:
    FakeDirectoryWatch(FakeServices& fake, std::string directory) : fake_(fake), directory_(std::move(directory)) {}
    // Each wait is recorded and returns at once, whatever maxMs is.
    void WaitForChange(int maxMs) override { fake_.waits.push_back({directory_, maxMs}); }

private:
    FakeServices& fake_;
    std::string directory_;
};

std::unique_ptr<platform::DirectoryWatch> FakeServices::WatchDirectory(const std::string& directory) {
    return std::make_unique<FakeDirectoryWatch>(*this, directory);
}

class FakeTextStream final : public platform::TextStream {
public:
    FakeTextStream(FakeServices& fake, std::string content) : fake_(fake), content_(std::move(content)) {}

    std::string Read(int characters) override {
        // The read is counted before the argument check, so an armed failure fires even for a call
        // with a bad count. Near the end, Read returns fewer characters than asked.
        fake_.countRead();
        if (characters <= 0) throw forms::err::InvalidProcedureCall();
        if (AtEndOfStream()) throw forms::err::InputPastEndOfFile();
        std::string text = content_.substr(pos_, static_cast<std::size_t>(characters));
        pos_ += text.size();
        return text;
    }

    std::string ReadLine() override {
        fake_.countRead();
        if (AtEndOfStream()) throw forms::err::InputPastEndOfFile();
        // Lines end at LF, and a CR just before it is dropped. A last line without LF is returned
        // whole. For example, "a\r\nb" reads as "a" and then "b".
        const std::size_t lf = content_.find('\n', pos_);
        std::string line = content_.substr(pos_, lf == std::string::npos ? std::string::npos : lf - pos_);
        pos_ = lf == std::string::npos ? content_.size() : lf + 1;
        if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

    bool AtEndOfStream() override { return pos_ >= content_.size(); }
    // After Close, AtEndOfStream is true, so any further read throws InputPastEndOfFile.
    void Close() override { pos_ = content_.size(); }

private:
    FakeServices& fake_;
    std::string content_;  // as it was when opened
    std::size_t pos_ = 0;
};

void FakeServices::countRead() {
    // reads_ counts every Read and ReadLine across all streams. The failure fires on the matching
    // count, which never recurs.
    ++reads_;
    auto it = readFailures_.find(reads_);
    if (it != readFailures_.end()) throw it->second;
}

// The failure is placed relative to the calls made so far, so failOpen(1) fails the very next
// open. A second failure for the same call replaces the first.
void FakeServices::failOpen(int nth, forms::RuntimeError error) { openFailures_.insert_or_assign(opens_ + nth, error); }
void FakeServices::failRead(int nth, forms::RuntimeError error) { readFailures_.insert_or_assign(reads_ + nth, error); }
void FakeServices::failDelete(const std::string& path, forms::RuntimeError error) {
    deleteFailures_.insert_or_assign(canonical(path), error);
}

std::unique_ptr<platform::TextStream> FakeServices::OpenTextFile(const std::string& path, int ioMode, bool create,
                                                                 int /*format: ASCII only*/) {
    // Only reading is accepted. The open is counted before the failure lookup, so an injected
    // failure still uses up its count.
    if (ioMode != platform::io::ForReading) throw forms::err::InvalidProcedureCall();
    ++opens_;
    if (auto it = openFailures_.find(opens_); it != openFailures_.end()) throw it->second;
    Node* node = find(path);
    if (node && node->directory) throw forms::err::PermissionDenied();
    if (!node) {
        std::string leaf;
        Node* parent = parentOf(path, &leaf);
        if (!parent) throw forms::err::PathNotFound();
        if (!create) throw forms::err::FileNotFound();
        // With create, a missing file in an existing directory starts out empty.
        node = &parent->add(leaf, false);
    }
    return std::make_unique<FakeTextStream>(*this, node->content);
}

void FakeServices::DeleteFile(const std::string& path, bool force) {
    // An injected failure wins even when nothing is at the path.
    if (auto it = deleteFailures_.find(canonical(path)); it != deleteFailures_.end()) throw it->second;
    Node* node = find(path);
    if (!node || node->directory) throw forms::err::FileNotFound();
    if (node->attributes.readOnly && !force) throw forms::err::PermissionDenied();
    remove(path);
}

// Returns 1 or 0 like a Win32 BOOL. Copying onto the source itself fails, and an existing target
// file is overwritten unless failIfExists is set, keeping the target's name.
long FakeServices::CopyFileA(const std::string& existing, const std::string& target, long failIfExists) {
    Node* source = find(existing);
    if (!source || source->directory) return 0;
    std::string leaf;
    Node* parent = parentOf(target, &leaf);
    if (!parent) return 0;
    Node* copy = parent->child(leaf);
    if (copy == source) return 0;
    if (copy && (copy->directory || failIfExists)) return 0;
    if (!copy) copy = &parent->add(leaf, false);
    copy->content = source->content;
    copy->attributes = source->attributes;
    return 1;
}

long FakeServices::CreateDirectoryA(const std::string& path) {
    std::string leaf;
    Node* parent = parentOf(path, &leaf);
    // This fails when anything already has the name or the parent is missing; no intermediate
    // directories are made.
    if (!parent || parent->child(leaf)) return 0;
    parent->add(leaf, true);
    return 1;
}

std::string FakeServices::Dir(const std::string& path) {
    Node* node = find(path);
    // Only a visible plain file matches, and its stored name comes back without its directory.
    if (!node || node->directory || node->attributes.hidden || node->attributes.system) return "";
    return node->name;
}

std::string FakeServices::ShortPathName(const std::string& path) {
    auto parsed = parse(path);
    // Each part is replaced by its short name, keeping its case. For example, "c:\Program
    // Files\x.txt" becomes "C:\PROGRA~1\x.txt".
    if (!parsed || !find(path)) return "";
    std::string result(1, parsed->drive);
    result += ':';
    // find succeeded, so every child along the path exists.
    const Node* node = drives_.at(parsed->drive).get();
    for (const auto& part : parsed->parts) {
        node = node->child(part);
        result += "\\" + node->shortName;
    }
    return result;
}

std::vector<std::string> FakeServices::ListFiles(const std::string& directory) {
    Node* node = find(directory);
    if (!node || !node->directory) throw forms::err::PathNotFound();
    std::vector<std::string> names;
    for (const auto& [key, child] : node->children)
        if (!child->directory && !child->attributes.hidden && !child->attributes.system) names.push_back(child->name);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return names;
}

forms::Picture FakeServices::LoadPicture(const std::string& path) {
    Node* node = find(path);
    if (!node) throw forms::err::FileNotFound();
    if (node->directory) throw forms::err::PathFileAccessError();
    const std::string& bytes = node->content;
    // Anything not starting with "BM" is refused. A file shorter than 26 bytes loads with width
    // and height 0.
    if (bytes.compare(0, 2, "BM") != 0) throw forms::err::InvalidPicture();
    forms::Picture picture{path, 0, 0, nullptr};
    if (bytes.size() >= 26) {
        // The header size sits at offset 14. A 12-byte core header keeps 16-bit sizes at 18 and
        // 20; other headers keep 32-bit sizes at 18 and 22. A negative height there means top-down
        // rows, hence abs.
        if (readLe(bytes, 14, 4) == 12) {  // the old core header: 16-bit sizes
            picture.width = static_cast<int>(readLe(bytes, 18, 2));
            picture.height = static_cast<int>(readLe(bytes, 20, 2));
        } else {
            picture.width = static_cast<std::int32_t>(readLe(bytes, 18, 4));
            picture.height = std::abs(static_cast<std::int32_t>(readLe(bytes, 22, 4)));
        }
    }
    return picture;
}

// ---- program starts ------------------------------------------------------------------------------

void FakeServices::onStart(const std::string& commandLine, Reaction reaction) {
    // The reaction is tied to an exact, case-sensitive command line.
    starters_.push_back({[commandLine](const std::string& line) { return line == commandLine; }, std::move(reaction)});
}

void FakeServices::onStartIf(std::function<bool(const std::string&)> matches, Reaction reaction) {
    starters_.push_back({std::move(matches), std::move(reaction)});
}

bool FakeServices::programExists(const std::string& commandLine) const {
    const std::size_t begin = commandLine.find_first_not_of(' ');
    if (begin == std::string::npos) return false;
    // A candidate counts if it, or it with ".exe" added, is a file.
    auto isProgram = [this](const std::string& path) {
        for (const auto& candidate : {path, path + ".exe"}) {
            Node* node = find(candidate);
            if (node && !node->directory) return true;
        }
        return false;
    };
    if (commandLine[begin] == '"') {
        const std::size_t close = commandLine.find('"', begin + 1);
        return close != std::string::npos && isProgram(commandLine.substr(begin + 1, close - begin - 1));
    }
    // Unquoted, the program's name may hold blanks: each blank ends a candidate, shortest first.
    for (std::size_t end = commandLine.find(' ', begin);; end = commandLine.find(' ', end + 1)) {
        if (isProgram(commandLine.substr(begin, end == std::string::npos ? std::string::npos : end - begin)))
            return true;
        if (end == std::string::npos) return false;
    }
}

double FakeServices::Shell(const std::string& commandLine, int windowStyle) {
    if (windowStyle != platform::window_style::Hide && windowStyle != platform::window_style::NormalFocus)
        throw forms::err::InvalidProcedureCall();
    Reaction reaction;
    bool matched = false;
    // The search runs newest first, so a later registration overrides an earlier one for the same
    // line.
    for (auto it = starters_.rbegin(); it != starters_.rend() && !matched; ++it) {
        if (it->matches(commandLine)) {
            matched = true;
            reaction = it->reaction;
        }
    }
    // A matched line starts even without a program file. An unmatched one needs the program file
    // to exist.
    if (!matched && !programExists(commandLine)) throw forms::err::FileNotFound();
    StartedProgram program{commandLine, windowStyle, nextTaskId_};
    // Task ids step by 4. The start is recorded before the reaction runs, so the reaction already
    // finds it in started.
    nextTaskId_ += 4;
    started.push_back(program);
    if (reaction) reaction(program);
    return program.taskId;
}

// ---- the registry --------------------------------------------------------------------------------

FakeServices::RegistryKey* FakeServices::registryKey(platform::reg::Key root, const std::string& path, bool create) {
    RegistryKey* key = nullptr;
    if (isPredefined(root)) {
        auto& slot = registryRoots_[rootId(root)];
        if (!slot) slot = std::make_unique<RegistryKey>();
        key = slot.get();
    } else {
        auto it = handles_.find(root);
        if (it == handles_.end()) return nullptr;
        key = it->second;
    }
    // Without create, operator[] has just inserted an empty slot, which is erased again so a
    // failed lookup leaves the tree unchanged.
    for (const auto& part : splitPath(path)) {
        auto& slot = key->subKeys[upper(part)];
        if (!slot) {
            if (!create) {
                key->subKeys.erase(upper(part));
                return nullptr;
            }
            slot = std::make_unique<RegistryKey>();
        }
        key = slot.get();
    }
    return key;
}

void FakeServices::addRegistryKey(platform::reg::Key root, const std::string& key) { registryKey(root, key, true); }

void FakeServices::setRegistryValue(platform::reg::Key root, const std::string& key, const std::string& name,
                                    std::uint32_t type, const std::string& bytes) {
    registryKey(root, key, true)->values[upper(name)] = {type, bytes};
}

void FakeServices::setRegistryString(platform::reg::Key root, const std::string& key, const std::string& name,
                                     const std::string& text) {
    // The NUL is stored with the text, so "abc" takes 4 bytes.
    setRegistryValue(root, key, name, platform::reg::REG_SZ, text + '\0');
}

void FakeServices::setRegistryDword(platform::reg::Key root, const std::string& key, const std::string& name,
                                    std::uint32_t value) {
    std::string bytes;
    // The value is stored least significant byte first.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    setRegistryValue(root, key, name, platform::reg::REG_DWORD, bytes);
}

long FakeServices::RegOpenKeyExA(platform::reg::Key root, const std::string& subKey, std::uint32_t /*options*/,
                                 std::uint32_t /*desired*/, platform::reg::Key& result) {
    // result is 0 on any failure. Each successful open gets a fresh handle, 4 above the last, even
    // for a key already open.
    result = 0;
    if (!isPredefined(root) && !handles_.count(root)) return kErrorInvalidHandle;
    RegistryKey* key = registryKey(root, subKey, false);
    if (!key) return kErrorFileNotFound;
    result = nextHandle_;
    nextHandle_ += 4;
    handles_[result] = key;
    return platform::reg::ERROR_SUCCESS;
}

long FakeServices::RegQueryValueExA(platform::reg::Key key, const std::string& valueName, std::uint32_t& type,
                                    std::string& data, std::uint32_t& size) {
    // data is first grown to the caller's size. When the value does not fit, size reports the
    // length needed and data keeps its bytes. For example, "abc" with size 3 returns 234 and sets
    // size to 4.
    if (data.size() < size) data.resize(size);
    RegistryKey* node = registryKey(key, "", false);
    if (!node) return kErrorInvalidHandle;
    auto it = node->values.find(upper(valueName));
    if (it == node->values.end()) return kErrorFileNotFound;
    const auto& value = it->second;
    type = value.type;
    const auto needed = static_cast<std::uint32_t>(value.bytes.size());
    const bool fits = needed <= size;
    size = needed;
    if (!fits) return kErrorMoreData;
    // Only the first needed bytes are overwritten, and data keeps its length.
    data.replace(0, needed, value.bytes);
    return platform::reg::ERROR_SUCCESS;
}

long FakeServices::RegCloseKey(platform::reg::Key key) {
    closedKeys.push_back(key);
    // Every close is recorded. A predefined root always closes, while an unknown or already closed
    // handle reports invalid handle.
    if (isPredefined(key)) return platform::reg::ERROR_SUCCESS;
    return handles_.erase(key) ? platform::reg::ERROR_SUCCESS : kErrorInvalidHandle;
}

// ---- user interface and system ---------------------------------------------------------------------

int FakeServices::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    boxes.push_back({prompt, buttons, title});
    // Queued answers are used in order. With none left, every box answers OK.
    if (answers.empty()) return forms::mb::OK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

long FakeServices::ExitWindowsEx(unsigned flags, unsigned /*reserved*/) {
    // The flags are recorded, and the call returns whatever exitWindowsResult holds.
    rebootRequests.push_back(flags);
    return exitWindowsResult;
}

}  // namespace testing_support
