#include "reader/LogTable.h"

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TextFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace svo {

// Texts the table owns, in blocks that never move, so that a pointer into them stays valid.
// A reference packs the text's place (block * BlockSize + offset) above 16 bits of length; the length
// 0xFFFF means the real length is stored in the 8 bytes before the text. Place 0 is never used, so
// the reference 0 means "no text".
class LogTable::Arena {
public:
    static constexpr std::uint64_t BlockSize = LargeThreshold;
    static constexpr std::uint64_t FirstBlockSize = 4096;
    static constexpr std::uint64_t LongLength = 0xFFFF;

    explicit Arena(MemoryBudget& budget) : budget_(budget) {}

    char* Allocate(std::size_t length, std::uint64_t& reference) {
        const bool isLong = length >= LongLength;
        const std::size_t needed = length + (isLong ? sizeof(std::uint64_t) : 0);
        // A text never starts at BlockSize or beyond, where its place would name the next block (an
        // empty text after a block filled exactly).
        if (blocks_.empty() || used_ + needed > capacity_ || used_ >= BlockSize) {
            // Small tables get small blocks; a text larger than a block gets a block of its own.
            const std::uint64_t growing = std::min<std::uint64_t>(
                BlockSize, FirstBlockSize << std::min<std::size_t>(blocks_.size(), 16));
            // Place 0 is never handed out: the first block starts at 1.
            const std::uint64_t start = blocks_.empty() ? 1 : 0;
            capacity_ = std::max<std::uint64_t>(needed + start, growing);
            budget_.Charge(capacity_);
            blocks_.push_back(Block(static_cast<char*>(MapLarge(capacity_)), BlockDeleter{capacity_}));
            used_ = start;
            if (needed > BlockSize) {
                capacity_ = 0; // nothing more fits in it
                Place(blocks_.size() - 1, 0, length, isLong, reference);
                return Text(blocks_.size() - 1, 0, length, isLong);
            }
        }
        const std::uint64_t offset = used_;
        used_ += needed;
        Place(blocks_.size() - 1, offset, length, isLong, reference);
        return Text(blocks_.size() - 1, offset, length, isLong);
    }

    std::uint64_t Store(std::string_view text) {
        std::uint64_t reference = 0;
        char* target = Allocate(text.size(), reference);
        if (!text.empty()) {
            std::memcpy(target, text.data(), text.size());
        }
        return reference;
    }

    std::string_view Resolve(std::uint64_t reference) const {
        const std::uint64_t place = reference >> 16;
        const char* start = blocks_[place / BlockSize].get() + place % BlockSize;
        std::uint64_t length = reference & 0xFFFF;
        if (length == LongLength) {
            std::memcpy(&length, start, sizeof length);
            start += sizeof length;
        }
        return {start, static_cast<std::size_t>(length)};
    }

private:
    void Place(std::size_t block, std::uint64_t offset, std::size_t length, bool isLong,
               std::uint64_t& reference) {
        reference = ((block * BlockSize + offset) << 16) | (isLong ? LongLength : length);
    }
    char* Text(std::size_t block, std::uint64_t offset, std::size_t length, bool isLong) {
        char* start = blocks_[block].get() + offset;
        if (isLong) {
            std::uint64_t fullLength = length;
            std::memcpy(start, &fullLength, sizeof fullLength);
            start += sizeof fullLength;
        }
        return start;
    }

    struct BlockDeleter {
        std::size_t Size;
        void operator()(char* block) const { UnmapLarge(block, Size); }
    };
    using Block = std::unique_ptr<char, BlockDeleter>;

    MemoryBudget& budget_;
    std::vector<Block> blocks_;
    std::uint64_t used_ = 0;
    std::uint64_t capacity_ = 0;
};

namespace {

// Field lengths of a row: a header varint (field count * 2 + wide flag), then for a narrow row one
// byte per field length; for a wide row (a long field or very many fields) field count + 1 starts of
// 8 bytes each, the last one being the line length + 1. Narrow rows cost one byte a cell; the limit
// on their field count keeps the walk to a cell short.
constexpr std::size_t NarrowFieldLimit = 1024;
constexpr std::size_t NarrowLengthLimit = 255;

template <class Bytes> void AppendVarint(Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t ReadVarint(const std::uint8_t*& p) {
    std::uint64_t value = 0;
    int shift = 0;
    while (*p & 0x80) {
        value |= std::uint64_t{*p++ & 0x7Fu} << shift;
        shift += 7;
    }
    value |= std::uint64_t{*p++} << shift;
    return value;
}

template <class Bytes> void AppendStart(Bytes& out, std::uint64_t start) {
    std::uint8_t bytes[sizeof start];
    std::memcpy(bytes, &start, sizeof start);
    out.insert(out.end(), bytes, bytes + sizeof start);
}

std::uint64_t ReadStart(const std::uint8_t* p) {
    std::uint64_t start = 0;
    std::memcpy(&start, p, sizeof start);
    return start;
}

// Positions of the TABs in line, appended to tabs; false when the line holds an LF.
bool FindTabs(std::string_view line, std::vector<std::size_t>& tabs) {
    const char* data = line.data();
    const std::size_t size = line.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8(TAB);
    const __m128i lf = _mm_set1_epi8(LF);
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf)) != 0) {
            return false;
        }
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab)));
        while (mask != 0) {
            tabs.push_back(i + static_cast<std::size_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == TAB) {
            tabs.push_back(i);
        } else if (data[i] == LF) {
            return false;
        }
    }
    return true;
}

// Lines with more fields than this give their scratch back once written, so that one huge line does not
// hold its memory for the table's life.
constexpr std::size_t KeptTabs = std::size_t{1} << 16;

} // namespace

LogTable::LogTable() : arena_(std::make_unique<Arena>(budget_)) {}
LogTable::~LogTable() = default;

// Grows items to hold extra more, charging the budget. Doubles as a vector would, but takes at most
// half of what the budget has left beyond the room needed, so that one store's growth never starves
// the others; the old items are held while they are copied. Out of line, so that the check on every
// row stays small.
template <class Vector> void LogTable::MakeRoom(Vector& items, std::size_t extra) {
    const std::size_t needed = items.size() + extra;
    if (needed > items.capacity()) [[unlikely]] {
        Grow(items, needed);
    }
}

template <class Vector> void LogTable::Grow(Vector& items, std::size_t needed) {
    constexpr std::size_t itemSize = sizeof(typename Vector::value_type);
    const std::size_t affordable = budget_.Left() / itemSize;
    if (needed > affordable) {
        budget_.Exceeded();
    }
    const std::size_t grown =
        std::max(needed, std::min(items.capacity() * 2, needed + (affordable - needed) / 2));
    budget_.Grow(items.capacity() * itemSize, grown * itemSize);
    items.reserve(grown);
}

// Room for exactly count items, charging the budget.
template <class Vector> void LogTable::ReserveExactly(Vector& items, std::size_t count) {
    if (count <= items.capacity()) {
        return;
    }
    constexpr std::size_t itemSize = sizeof(typename Vector::value_type);
    if (count > budget_.Left() / itemSize) {
        budget_.Exceeded();
    }
    budget_.Grow(items.capacity() * itemSize, count * itemSize);
    items.reserve(count);
}

void LogTable::MakeTabRoom(std::string_view line) {
    // At most one TAB a character, and the line's end; the TABs of a long line are counted instead,
    // so that its scratch is no larger than its fields need.
    std::size_t needed = line.size() + 2;
    if (needed <= tabs_.capacity()) {
        return;
    }
    if (needed > KeptTabs) {
        const auto counted = static_cast<std::size_t>(std::count(line.begin(), line.end(), TAB)) + 2;
        needed = std::max(counted, std::min(needed, KeptTabs));
    }
    MakeRoom(tabs_, needed);
}

void LogTable::SetColCount(long long count) {
    colCount_ = static_cast<int>(std::clamp<long long>(count, 1, INT_MAX));
}

void LogTable::SetRowCount(long long count) {
    rowCount_ = static_cast<int>(std::clamp<long long>(count, 1, INT_MAX));
}

std::string_view LogTable::OwnedCell(std::uint64_t reference) const {
    return arena_->Resolve(reference);
}

std::string_view LogTable::LineCell(const RowLine& line, int col) const {
    const std::uint8_t* p = fieldLengths_.data() + line.Index;
    const std::uint64_t header = ReadVarint(p);
    const std::uint64_t fieldCount = header >> 1;
    const auto column = static_cast<std::uint64_t>(col);
    if (column >= fieldCount) {
        return {};
    }
    if ((header & 1) == 0) {
        std::size_t start = column;
        for (std::uint64_t c = 0; c < column; ++c) {
            start += p[c];
        }
        return {line.Text + start, p[column]};
    }
    const std::uint64_t start = ReadStart(p + 8 * column);
    const std::uint64_t next = ReadStart(p + 8 * (column + 1));
    return {line.Text + start, static_cast<std::size_t>(next - 1 - start)};
}

std::string_view LogTable::Cell(int col, int row) const {
    if (col < 0 || row < 0) {
        return {};
    }
    const auto c = static_cast<std::size_t>(col);
    const auto r = static_cast<std::size_t>(row);
    if (c < ownedCells_.size() && r < ownedCells_[c].size() && ownedCells_[c][r] != 0) {
        return OwnedCell(ownedCells_[c][r]);
    }
    if (r < rowLines_.size() && rowLines_[r].Text != nullptr) {
        return LineCell(rowLines_[r], col);
    }
    return {};
}

void LogTable::PrefetchRow(int row) const {
    if (row >= 0 && static_cast<std::size_t>(row) < rowLines_.size()) {
        const RowLine& line = rowLines_[static_cast<std::size_t>(row)];
        __builtin_prefetch(line.Text);
        __builtin_prefetch(fieldLengths_.data() + line.Index);
    }
}

void LogTable::SetCell(int col, int row, std::string_view text) {
    if (col < 0 || row < 0) {
        throw EListError(col < 0 ? col : row);
    }
    const auto c = static_cast<std::size_t>(col);
    const auto r = static_cast<std::size_t>(row);
    if (c >= ownedCells_.size()) {
        MakeRoom(ownedCells_, c + 1 - ownedCells_.size());
        ownedCells_.resize(c + 1);
    }
    if (r >= ownedCells_[c].size()) {
        MakeRoom(ownedCells_[c], r + 1 - ownedCells_[c].size());
        ownedCells_[c].resize(r + 1, 0);
    }
    ownedCells_[c][r] = arena_->Store(text);
    lastOwnedRow_ = std::max(lastOwnedRow_, row);
}

void LogTable::ClearOwnedCells(int row, int fromCol, int toCol) {
    if (row > lastOwnedRow_) {
        return;
    }
    const auto r = static_cast<std::size_t>(row);
    const std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(toCol), ownedCells_.size());
    for (std::size_t c = static_cast<std::size_t>(fromCol); c < last; ++c) {
        if (r < ownedCells_[c].size()) {
            ownedCells_[c][r] = 0;
        }
    }
}

int LogTable::SetRowFromLine(int row, std::string_view line) {
    if (row < 0) {
        throw EListError(row);
    }
    const auto r = static_cast<std::size_t>(row);
    std::vector<std::size_t>& tabs = tabs_;
    tabs.clear();
    MakeTabRoom(line);
    // A row's line pointer is never null: null marks a row without a line.
    const char* text = line.data() != nullptr ? line.data() : "";
    if (!FindTabs(line, tabs)) {
        // Fields never hold an LF: keep an owned copy of the line without them.
        std::uint64_t ignored = 0;
        const auto lfCount = static_cast<std::size_t>(std::count(line.begin(), line.end(), LF));
        char* copy = arena_->Allocate(line.size() - lfCount, ignored);
        std::remove_copy(line.begin(), line.end(), copy, LF);
        line = {copy, line.size() - lfCount};
        text = copy;
        tabs.clear();
        FindTabs(line, tabs);
    }
    const std::size_t fieldCount = tabs.size() + 1;
    if (fieldCount > static_cast<std::size_t>(INT_MAX)) {
        throw EListError(static_cast<long long>(fieldCount));
    }
    if (r < rowLines_.size() && rowLines_[r].Text != nullptr) {
        // Writing a line changes only the cells it has fields for; keep the old row's further cells.
        const RowLine old = rowLines_[r];
        const std::uint8_t* p = fieldLengths_.data() + old.Index;
        const auto oldCount = static_cast<std::size_t>(ReadVarint(p) >> 1);
        for (std::size_t c = fieldCount; c < oldCount; ++c) {
            const int col = static_cast<int>(c);
            if (Cell(col, row).data() == LineCell(old, col).data()) {
                SetCell(col, row, std::string(LineCell(old, col)));
            }
        }
    }
    ClearOwnedCells(row, 0, static_cast<int>(fieldCount));
    if (r >= rowLines_.size()) {
        MakeRoom(rowLines_, r + 1 - rowLines_.size());
    }

    // The end of the last field, so that every field ends at an entry of tabs.
    tabs.push_back(line.size());
    const std::size_t headerAt = fieldLengths_.size();
    // Room below for the header varint (at most 10 bytes) and the lengths.
    bool narrow = fieldCount <= NarrowFieldLimit;
    if (narrow) {
        MakeRoom(fieldLengths_, 10 + fieldCount);
        AppendVarint(fieldLengths_, std::uint64_t{fieldCount} << 1);
        const std::size_t at = fieldLengths_.size();
        fieldLengths_.resize(at + fieldCount);
        std::uint8_t* lengths = fieldLengths_.data() + at;
        std::size_t start = 0;
        for (std::size_t i = 0; i < fieldCount; ++i) {
            const std::size_t length = tabs[i] - start;
            if (length >= NarrowLengthLimit) {
                narrow = false;
                break;
            }
            lengths[i] = static_cast<std::uint8_t>(length);
            start = tabs[i] + 1;
        }
    }
    if (!narrow) {
        fieldLengths_.resize(headerAt);
        MakeRoom(fieldLengths_, 10 + 8 * (fieldCount + 1));
        AppendVarint(fieldLengths_, (std::uint64_t{fieldCount} << 1) | 1);
        AppendStart(fieldLengths_, 0);
        for (std::size_t tab : tabs) {
            AppendStart(fieldLengths_, tab + 1);
        }
    }
    // The row points at its lengths only once they are all stored, so that a refused allocation above
    // leaves no row pointing past them.
    const RowLine rowLine{text, headerAt};
    if (r == rowLines_.size()) {
        rowLines_.push_back(rowLine);
    } else {
        if (r > rowLines_.size()) {
            rowLines_.resize(r + 1);
        }
        rowLines_[r] = rowLine;
    }
    if (tabs.capacity() > KeptTabs) {
        budget_.Release(tabs.capacity() * sizeof(std::size_t));
        tabs = {};
    }
    return static_cast<int>(fieldCount);
}

namespace {

std::size_t VarintBytes(std::uint64_t value) {
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7) {
        ++bytes;
    }
    return bytes;
}

// What SetRowFromLine stores for the lengths of a line of fieldCount fields whose longest field has
// longest characters.
std::size_t StoredLengthBytes(std::size_t fieldCount, std::size_t longest) {
    const bool narrow = fieldCount <= NarrowFieldLimit && longest < NarrowLengthLimit;
    const std::uint64_t header = (std::uint64_t{fieldCount} << 1) | (narrow ? 0 : 1);
    return VarintBytes(header) + (narrow ? fieldCount : 8 * (fieldCount + 1));
}

// Chunks in a row without a TAB or CR from which a line is measured field by field: a field of
// NarrowLengthLimit characters or more covers at least this many whole chunks.
constexpr unsigned LongFieldChunks = (NarrowLengthLimit - 30) / 16;

unsigned Popcount16(unsigned bits) {
    bits = bits - ((bits >> 1) & 0x5555u);
    bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
    bits = (bits + (bits >> 4)) & 0x0F0Fu;
    return (bits + (bits >> 8)) & 0x1Fu;
}

// The TABs, CRs and LFs of 16 bytes. The TABs of chunks without a line end are counted in byte lanes
// and added up only at the next line end, which keeps the pass at memory speed.
class Chunk {
public:
    explicit Chunk(const char* bytes) {
#if defined(__SSE2__)
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        tabs_ = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(TAB));
        crs_ = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(CR));
        lfs_ = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(LF));
#else
        for (unsigned i = 0; i < 16; ++i) {
            tabs_ |= unsigned{bytes[i] == TAB} << i;
            crs_ |= unsigned{bytes[i] == CR} << i;
            lfs_ |= unsigned{bytes[i] == LF} << i;
        }
#endif
    }
#if defined(__SSE2__)
    unsigned LineEnds() const {
        return Mask(_mm_or_si128(crs_, lfs_));
    }
    unsigned Separators() const {
        return Mask(_mm_or_si128(tabs_, crs_));
    }
    unsigned Tabs() const {
        return Mask(tabs_);
    }
    unsigned Crs() const {
        return Mask(crs_);
    }
#else
    unsigned LineEnds() const {
        return crs_ | lfs_;
    }
    unsigned Separators() const {
        return tabs_ | crs_;
    }
    unsigned Tabs() const {
        return tabs_;
    }
    unsigned Crs() const {
        return crs_;
    }
#endif

    // Counts TABs of chunks without line ends.
    class Counter {
    public:
        void Add(const Chunk& chunk) {
#if defined(__SSE2__)
            lanes_ = _mm_sub_epi8(lanes_, chunk.tabs_);
            if (++chunks_ == 255) {
                Flush();
            }
#else
            total_ += Popcount16(chunk.tabs_);
#endif
        }
        // The TABs added since the last call.
        std::size_t Take() {
            Flush();
            return std::exchange(total_, 0);
        }

    private:
        void Flush() {
#if defined(__SSE2__)
            if (chunks_ > 0) {
                const __m128i sums = _mm_sad_epu8(lanes_, _mm_setzero_si128());
                total_ += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                          static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
                lanes_ = _mm_setzero_si128();
                chunks_ = 0;
            }
#endif
        }
#if defined(__SSE2__)
        __m128i lanes_ = _mm_setzero_si128();
        unsigned chunks_ = 0;
#endif
        std::size_t total_ = 0;
    };

private:
#if defined(__SSE2__)
    static unsigned Mask(__m128i bytes) {
        return static_cast<unsigned>(_mm_movemask_epi8(bytes));
    }
    __m128i tabs_;
    __m128i crs_;
    __m128i lfs_;
#else
    unsigned tabs_ = 0;
    unsigned crs_ = 0;
    unsigned lfs_ = 0;
#endif
};

// The rows' need, gathered line by line.
class RowsMeasure {
public:
    explicit RowsMeasure(LogTable::RowsNeed& need) : need_(need) {}

    // A line whose fields all are shorter than NarrowLengthLimit and that holds no LF.
    void PlainLine(std::size_t length, std::size_t tabs) {
        Add(tabs + 1, 0);
        need_.LongestLine = std::max(need_.LongestLine, length);
    }
    // Any line, measured field by field as SetRowFromLine splits it: LFs are dropped. Returns its TABs.
    std::size_t MeasuredLine(std::string_view line) {
        std::size_t fieldCount = 1;
        std::size_t longest = 0;
        std::size_t length = 0;
        std::size_t lfCount = 0;
        for (char c : line) {
            if (c == TAB) {
                longest = std::max(longest, length);
                length = 0;
                ++fieldCount;
            } else if (c == LF) {
                ++lfCount;
            } else {
                ++length;
            }
        }
        Add(fieldCount, std::max(longest, length));
        need_.LongestLine = std::max(need_.LongestLine, line.size());
        if (lfCount > 0) {
            need_.CopiedBytes += line.size() - lfCount;
            ++need_.CopiedLines;
        }
        return fieldCount - 1;
    }
    // Lines shorter than ShortLine without an LF: narrow rows of fewer than 64 fields, one byte of
    // header and one a field, counted together from all their TABs.
    void ShortLines(std::size_t count, std::size_t tabs) {
        if (count > 0) {
            need_.Rows += count;
            need_.LengthBytes += 2 * count + tabs;
            need_.MostFields = std::max(need_.MostFields, ShortLine);
            need_.LongestLine = std::max(need_.LongestLine, ShortLine);
        }
    }
    static constexpr std::size_t ShortLine = 62;

private:
    void Add(std::size_t fieldCount, std::size_t longest) {
        ++need_.Rows;
        need_.LengthBytes += StoredLengthBytes(fieldCount, longest);
        need_.MostFields = std::max(need_.MostFields, fieldCount);
    }

    LogTable::RowsNeed& need_;
};

// The rows' need of text, on the calling thread.
LogTable::RowsNeed MeasurePiece(std::string_view text) {
    LogTable::RowsNeed need;
    RowsMeasure measure(need);
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t lineStart = 0;
    std::size_t tabs = 0;    // in the line, up to the chunks still in the counter
    std::size_t allTabs = 0; // in the text, up to the chunks still in the counter
    std::size_t ownTabs = 0; // in the lines measured on their own
    std::size_t shortLines = 0;
    Chunk::Counter counter;
    bool measured = false;    // the line holds an LF or perhaps a long field: measure it field by field
    unsigned plainChunks = 0; // whole chunks in a row without a TAB or CR
    std::size_t i = 0;
    bool longLines = true; // the last chunk held no line end: try whole blocks
    for (; i < size; i += 16) {
#if defined(__SSE2__)
        // Blocks of 64 bytes without a line end and with a TAB in every 16 bytes are only counted.
        while (longLines && i + 64 <= size) {
            const Chunk chunks[4] = {Chunk(data + i), Chunk(data + i + 16), Chunk(data + i + 32),
                                     Chunk(data + i + 48)};
            const unsigned lineEnds =
                chunks[0].LineEnds() | chunks[1].LineEnds() | chunks[2].LineEnds() | chunks[3].LineEnds();
            if (lineEnds != 0 || chunks[0].Separators() == 0 || chunks[1].Separators() == 0 ||
                chunks[2].Separators() == 0 || chunks[3].Separators() == 0) {
                longLines = false;
                break;
            }
            plainChunks = 0;
            for (const Chunk& chunk : chunks) {
                counter.Add(chunk);
            }
            i += 64;
        }
        if (i >= size) {
            break;
        }
#endif
        {
            char padded[16] = {};
            const char* bytes = data + i;
            if (size - i < 16) [[unlikely]] {
                std::memcpy(padded, bytes, size - i);
                bytes = padded;
            }
            const Chunk chunk(bytes);
            unsigned events = chunk.LineEnds();
            plainChunks = chunk.Separators() == 0 ? plainChunks + 1 : 0;
            measured = measured || plainChunks >= LongFieldChunks;
            if (events == 0) {
                counter.Add(chunk);
                longLines = true;
                continue;
            }
            const std::size_t counted = counter.Take();
            tabs += counted;
            unsigned tabMask = chunk.Tabs();
            allTabs += counted + Popcount16(tabMask);
            const unsigned crMask = chunk.Crs();
            while (events != 0) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctz(events));
                const std::size_t at = i + bit;
                const unsigned before = (1u << bit) - 1;
                if ((crMask >> bit) & 1) {
                    const std::size_t length = at - lineStart;
                    if (measured) {
                        ownTabs += measure.MeasuredLine({data + lineStart, length});
                    } else if (length < RowsMeasure::ShortLine) {
                        ++shortLines;
                    } else {
                        tabs += Popcount16(tabMask & before);
                        measure.PlainLine(length, tabs);
                        ownTabs += tabs;
                    }
                    lineStart = at + 1;
                    tabs = 0;
                    measured = false;
                } else if (at == lineStart && at > 0 && data[at - 1] == CR) {
                    lineStart = at + 1; // the LF of a CR LF line end
                } else {
                    tabs += Popcount16(tabMask & before);
                    measured = true;
                }
                tabMask &= ~before;
                events &= events - 1;
            }
            tabs += Popcount16(tabMask);
        }
    }
    if (lineStart < size) {
        const std::size_t counted = counter.Take();
        tabs += counted;
        allTabs += counted;
        if (measured) {
            ownTabs += measure.MeasuredLine({data + lineStart, size - lineStart});
        } else if (size - lineStart < RowsMeasure::ShortLine) {
            ++shortLines;
        } else {
            measure.PlainLine(size - lineStart, tabs);
            ownTabs += tabs;
        }
    }
    measure.ShortLines(shortLines, allTabs - ownTabs);
    return need;
}

// Where the piece of text that should end near target ends: after the first line end from target on,
// an LF that follows its CR included, so that every piece holds whole lines.
std::size_t PieceEnd(std::string_view text, std::size_t target) {
    const std::size_t cr = text.find(CR, target);
    if (cr == std::string_view::npos) {
        return text.size();
    }
    return cr + 1 < text.size() && text[cr + 1] == LF ? cr + 2 : cr + 1;
}

// A thread costs far less than measuring this much.
constexpr std::size_t LeastPieceBytes = std::size_t{4} << 20;
constexpr std::size_t MostPieces = 8;

} // namespace

LogTable::RowsNeed LogTable::MeasureRows(std::string_view text) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return MeasureRows(text, std::min({cores, MostPieces, text.size() / LeastPieceBytes}));
}

LogTable::RowsNeed LogTable::MeasureRows(std::string_view text, std::size_t pieces) {
    pieces = std::clamp<std::size_t>(pieces, 1, MostPieces);
    std::array<std::string_view, MostPieces> texts;
    std::size_t start = 0;
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::size_t end =
            p + 1 == pieces ? text.size() : PieceEnd(text, std::max(start, text.size() / pieces * (p + 1)));
        texts[p] = text.substr(start, end - start);
        start = end;
    }
    std::array<RowsNeed, MostPieces> needs;
    std::array<std::thread, MostPieces> threads;
    for (std::size_t p = 1; p < pieces; ++p) {
        try {
            threads[p] = std::thread([&needs, &texts, p] { needs[p] = MeasurePiece(texts[p]); });
        } catch (const std::system_error&) {
            needs[p] = MeasurePiece(texts[p]); // no thread to be had: measure it here
        }
    }
    needs[0] = MeasurePiece(texts[0]);
    RowsNeed need;
    for (std::size_t p = 0; p < pieces; ++p) {
        if (threads[p].joinable()) {
            threads[p].join();
        }
        need.Rows += needs[p].Rows;
        need.LengthBytes += needs[p].LengthBytes;
        need.CopiedBytes += needs[p].CopiedBytes;
        need.CopiedLines += needs[p].CopiedLines;
        need.MostFields = std::max(need.MostFields, needs[p].MostFields);
        need.LongestLine = std::max(need.LongestLine, needs[p].LongestLine);
    }
    return need;
}

void LogTable::ReserveRows(const RowsNeed& need, std::span<const int> cellColumns, std::size_t cellBytes) {
    std::vector<std::vector<std::uint64_t, LargeAllocator<std::uint64_t>>*> cells;
    for (int col : cellColumns) {
        if (col >= 0 && static_cast<std::size_t>(col) < ownedCells_.size()) {
            cells.push_back(&ownedCells_[static_cast<std::size_t>(col)]);
        }
    }
    // The header of a row's lengths is reserved at its widest while the row is written.
    constexpr std::size_t HeaderSlack = 10;
    const std::size_t lengthBytes = need.LengthBytes + HeaderSlack;
    // The scratch for the TABs of the widest line, and the arena: the lines copied without their
    // LFs (with room for a long length) and the cells written in each row.
    const std::size_t scratch =
        sizeof(std::size_t) * (std::min(need.LongestLine, KeptTabs) + need.MostFields + 4);
    const std::size_t texts = need.CopiedBytes + need.CopiedLines * sizeof(std::uint64_t) +
                              cellColumns.size() * need.Rows * cellBytes;
    // The arena's last block is partly empty.
    const std::size_t arena = texts + std::min<std::size_t>(texts, Arena::BlockSize);
    const long double wanted =
        static_cast<long double>(need.Rows) * static_cast<long double>(sizeof(RowLine) + 8 * cells.size()) +
        static_cast<long double>(lengthBytes) + static_cast<long double>(scratch) +
        static_cast<long double>(arena);
    if (wanted > static_cast<long double>(budget_.Left())) {
        budget_.Exceeded();
    }
    ReserveExactly(tabs_, std::min(need.LongestLine, KeptTabs) + 2);
    ReserveExactly(rowLines_, rowLines_.size() + need.Rows);
    ReserveExactly(fieldLengths_, fieldLengths_.size() + lengthBytes);
    for (auto* column : cells) {
        ReserveExactly(*column, column->size() + need.Rows);
    }
}

void LogTable::KeepAlive(std::shared_ptr<const FileBuffer> buffer) {
    if (std::find(buffers_.begin(), buffers_.end(), buffer) == buffers_.end()) {
        buffers_.push_back(std::move(buffer));
    }
}

void LogTable::Clear() {
    rowLines_ = {};
    fieldLengths_ = {};
    ownedCells_ = {};
    lastOwnedRow_ = -1;
    arena_ = std::make_unique<Arena>(budget_);
    tabs_ = {};
    budget_.Reset();
    buffers_.clear();
    colCount_ = 1;
    rowCount_ = 1;
}

} // namespace svo
