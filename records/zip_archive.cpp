/*
 * Opens a ZIP archive held in memory with libzip and reads its entries in 64 KiB pieces handed to
 * a callback. Every read draws on one budget of unpacked bytes, unpackedLeft_, shared across all
 * entries. readWhole builds on read to gather one entry into a string under a cap of its own. If
 * the archive cannot be opened, status_ is Damaged and read returns it.
 */
#include "zip_archive.h"

#include <zip.h>

#include <array>

namespace srokoved {

ZipArchive::ZipArchive(std::string_view bytes, std::uint64_t unpackedLimit) : unpackedLeft_(unpackedLimit)
{
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 tells libzip not to free the buffer, which is why the bytes must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        // On success the archive owns the source and zip_discard frees both; on failure the source
        // is still ours to free.
        if (archive_ == nullptr)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    if (archive_ == nullptr)
        status_ = WorkbookStatus::Damaged;
}

ZipArchive::~ZipArchive()
{
    if (archive_ != nullptr)
        zip_discard(archive_);
}

bool ZipArchive::has(const std::string& name) const
{
    return archive_ != nullptr && zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

WorkbookStatus ZipArchive::read(const std::string& name, const std::function<bool(std::string_view)>& piece)
{
    if (archive_ == nullptr)
        return status_;
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0)
        return WorkbookStatus::Damaged;
    // The size the archive declares is checked first, and the bytes that
    // really come out are counted too: the declaration may lie.
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size is trusted only when libzip marks it valid; otherwise only the counting
    // below limits the entry.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > unpackedLeft_)
        return WorkbookStatus::UnpacksTooLarge;
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        return WorkbookStatus::Damaged;
    std::array<char, 64 * 1024> buffer;
    WorkbookStatus status = WorkbookStatus::Read;
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
        if (got < 0) {
            status = WorkbookStatus::Damaged;
            break;
        }
        // A zero-byte read means the entry has ended.
        if (got == 0)
            break;
        const auto size = static_cast<std::uint64_t>(got);
        // A chunk that would overrun the budget is neither passed on nor subtracted: with 100 KiB
        // left, the first 64 KiB goes through and leaves 36 KiB, and the next 64 KiB chunk stops
        // the read.
        if (size > unpackedLeft_) {
            status = WorkbookStatus::UnpacksTooLarge;
            break;
        }
        unpackedLeft_ -= size;
        // An early stop by the callback leaves status at Read; the caller keeps its own reason.
        if (!piece(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            break;
    }
    zip_fclose(file);
    return status;
}

WorkbookStatus ZipArchive::readWhole(const std::string& name, std::uint64_t most, std::string& text)
{
    text.clear();
    bool tooLarge = false;
    const WorkbookStatus status = read(name, [&](std::string_view piece) {
        // On overflow, text keeps only the pieces that fit, and the tooLarge flag turns the Read
        // that read returns after the early stop into UnpacksTooLarge.
        if (text.size() + piece.size() > most) {
            tooLarge = true;
            return false;
        }
        text.append(piece);
        return true;
    });
    return tooLarge ? WorkbookStatus::UnpacksTooLarge : status;
}

} // namespace srokoved
