/*
 * Writes a new workbook through libxlsxwriter into a temporary file reserved beside the target,
 * and puts it in place only on commit. The constructor reserves the file and opens the library
 * workbook on it. The cell writers forward to the library and record only the first refusal.
 * commit() closes the workbook, copies the old target's permissions and renames the file over the
 * target. Any failure in commit(), and destruction without a commit, go through discard(), which
 * closes the library workbook and deletes the temporary file.
 */
#include "platform/XlsxWorkbook.h"

#include "platform/OleDate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(XlsxWorkbook)
};

// The longest text a cell holds.
constexpr qsizetype MaxCellText = 32767;

}  // namespace

XlsxWorkbook::XlsxWorkbook(const QString& target, bool constantMemory) : FTarget(target)
{
    const QFileInfo info(target);
    if (info.fileName().isEmpty()) {
        fail(Tr::tr("no file name"));
        return;
    }
    // A name reserved beside the target: a rename within one folder replaces the target in one
    // step. The library then writes into the reserved file.
    QTemporaryFile reserve(info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() +
                                                       QStringLiteral(".XXXXXX")));
    // The reserved file must outlive reserve: the library later opens it by name and commit()
    // renames it.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        fail(reserve.errorString());
        return;
    }
    FTemporary = reserve.fileName();
    // Closed here so that the library can reopen the path for writing.
    reserve.close();

    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = nullptr;
    options.use_zip64 = LXW_FALSE;
    const QByteArray name = QFile::encodeName(FTemporary);
    FBook = workbook_new_opt(name.constData(), &options);
    if (!FBook)
        fail(Tr::tr("the workbook could not be created"));
}

XlsxWorkbook::~XlsxWorkbook()
{
    discard();
}

void XlsxWorkbook::discard()
{
    if (FBook) {
        // Closing without a commit still writes the temporary file; it is deleted right after.
        workbook_close(FBook);
        FBook = nullptr;
    }
    if (!FTemporary.isEmpty()) {
        QFile::remove(FTemporary);
        FTemporary.clear();
    }
}

void XlsxWorkbook::fail(const QString& reason)
{
    // Only the first reason is kept. An empty reason becomes "unknown error" so that ok() still
    // turns false.
    if (FFailure.isEmpty())
        FFailure = reason.isEmpty() ? Tr::tr("unknown error") : reason;
}

void XlsxWorkbook::refused(lxw_error error)
{
    fail(QString::fromUtf8(lxw_strerror(error)));
}

XlsxWorkbook::Sheet XlsxWorkbook::addSheet(const QString& name)
{
    if (!FBook)
        return nullptr;
    const QByteArray utf8 = name.toUtf8();
    // An empty name passes null, so the library chooses its default sheet name.
    Sheet sheet = workbook_add_worksheet(FBook, name.isEmpty() ? nullptr : utf8.constData());
    if (!sheet)
        fail(Tr::tr("the sheet name \"%1\" is not accepted").arg(name));
    return sheet;
}

XlsxWorkbook::Format XlsxWorkbook::numberFormat(const char* format)
{
    if (!FBook)
        return nullptr;
    Format f = workbook_add_format(FBook);
    if (f)
        format_set_num_format(f, format);
    return f;
}

void XlsxWorkbook::writeText(Sheet sheet, int row, int col, const QString& text)
{
    if (!sheet)
        return;
    // Cut in UTF-16 units before encoding: a 40000-character text keeps its first 32767.
    const QByteArray utf8 = text.left(MaxCellText).toUtf8();
    const lxw_error e =
        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), utf8.constData(), nullptr);
    if (e != LXW_NO_ERROR)
        refused(e);
}

void XlsxWorkbook::writeDateTime(Sheet sheet, int row, int col, const QDateTime& dateTime,
                                 Format dateFormat)
{
    // An invalid date writes nothing and records no failure.
    if (dateTime.isValid())
        writeNumber(sheet, row, col, OleDate::fromDateTime(dateTime), dateFormat);
}

bool XlsxWorkbook::commit()
{
    if (!FBook) {
        fail(Tr::tr("the workbook could not be created"));
        discard();
        return false;
    }
    const lxw_error closed = workbook_close(FBook);
    // Cleared at once so that discard() cannot close the workbook a second time.
    FBook = nullptr;
    if (closed != LXW_NO_ERROR)
        refused(closed);
    // This also catches earlier refused cells, so a workbook with a refused cell never replaces
    // the target.
    if (!ok()) {
        discard();
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    const QFileInfo old(FTarget);
    // With no old target, the new file gets owner read/write and group and others read.
    QFile::setPermissions(FTemporary, old.exists() ? old.permissions()
                                                   : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(FTemporary).toStdString()),
                            std::filesystem::path(QFile::encodeName(FTarget).toStdString()), ec);
    if (ec) {
        fail(QString::fromLocal8Bit(ec.message().c_str()));
        discard();
        return false;
    }
    // Once renamed, the file is the target: clearing the name keeps the destructor's discard()
    // from deleting anything.
    FTemporary.clear();
    return true;
}
