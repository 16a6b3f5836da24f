#pragma once
// The statements of the self-inspection record: the item list of a work order's inspection,
// the stored record of one shift, its save and its delete. One record per product, shift and
// work order; its item rows carry the same key plus the item.
#include "core/db/statement.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <array>
#include <optional>

namespace inspection {

// The shift as the record stores it: 1 for the day shift "주간", 0 for any other text.
int juya(const QString& shiftText);

// Who and what an inspection belongs to.
struct RecordKey {
    QString product;
    QString seq;  // the work order
    int juya = 0;
};

// The grid's items with their readings and this shift's stored values, in display order, one
// field per grid column.
Statement itemsQuery(const RecordKey& key);

// This shift's stored record: process_num, process_test_date and when it was last saved
// (last_date and last_time in one text), no row when there is none.
Statement storedRecordQuery(const RecordKey& key);
// The items this shift's record has rows for: process_test_num_sub, one row each.
Statement storedItemsQuery(const RecordKey& key);

// The picture path of a standard ('' when it has none).
Statement picturePathQuery(const QString& standard);

// What a save writes besides the key.
struct RecordValues {
    QString standard;
    bool complete = false;  // every first, middle and last reading entered
    bool passed = true;     // the overall judgement
    qint64 quantity = 0;    // inspected quantity, counted as passed or failed by the judgement
    QString inspector;      // employee number
    QDate inspectionDate;
    QDateTime now;
};

// One grid row as saved.
struct ItemRow {
    QString item;  // process_test_num_sub
    std::array<QString, 9> readings;
    QString check;
    QString verdict;
    QString remark;
};

// Whether the shift's record is stored, and when it was last saved: two terminals that read
// the same version read the same record.
struct RecordVersion {
    bool stored = false;
    QString lastSaved;
    bool operator==(const RecordVersion&) const = default;
};

// The shift's record as stored before the save. lastSaved (its last_date and last_time) tells
// whether another terminal saved it since it was read.
struct StoredRecord {
    QString number;
    QString date;
    QString lastSaved;
    QSet<QString> items;
};

// The save in one transaction: the record first, then one statement per item in grid order.
// Without a stored record everything is inserted under a newly drawn record number, provided
// the record is still not stored when the save runs (a first save of another terminal wins and
// this one writes nothing). With one, the record (whatever standard it was saved under, which
// it keeps) and its stored items are updated, each touching its one row, and items without a
// stored row are added to it: a standard revised since the first save brings its new items in.
// The record is updated only while it was last saved when read (a save of another terminal in
// between wins and this one writes nothing).
Batch saveBatch(const RecordKey& key, const RecordValues& values, const std::optional<StoredRecord>& stored,
                const QList<ItemRow>& rows);

// The draw of the next record number of an inspection date: "yyyymmdd" and a counter.
NumberDraw recordNumberDraw(const QDate& inspectionDate);

// The record and its item rows of this product, shift and work order, whatever standard they
// were saved under.
Batch deleteBatch(const RecordKey& key);

}  // namespace inspection
