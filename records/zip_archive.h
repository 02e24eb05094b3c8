#pragma once
// The entries of a ZIP archive held in memory, read piece by piece with the
// unpacked bytes counted, so a zip bomb stops at the limit instead of
// filling memory.

#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

typedef struct zip zip_t;

namespace srokoved {

class ZipArchive {
public:
    // `bytes` must outlive the archive. Check status() before anything else.
    ZipArchive(std::string_view bytes, std::uint64_t unpackedLimit);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    WorkbookStatus status() const { return status_; }
    bool has(const std::string& name) const;

    // Hands the entry's unpacked bytes to `piece` in order; `piece` returns
    // false to stop early (its own reason then stands). Read when the whole
    // entry went through; UnpacksTooLarge past the limit, counted over all
    // entries read so far; Damaged for a broken entry or a missing one.
    WorkbookStatus read(const std::string& name, const std::function<bool(std::string_view)>& piece);

    // The whole entry, within `most` bytes (and the archive's limit).
    WorkbookStatus readWhole(const std::string& name, std::uint64_t most, std::string& text);

private:
    zip_t* archive_ = nullptr;
    WorkbookStatus status_ = WorkbookStatus::Read;
    std::uint64_t unpackedLeft_;
};

} // namespace srokoved
