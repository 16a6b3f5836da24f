-- The embedded database's own, beside each stock ledger {{LEDGER}}: the balance of every lot.
-- The terminal adds it when it opens a file whose ledger lacks it (files made from schema.sql,
-- and those of older terminals), filled from the ledger's rows, once for each ledger.
--
-- A lot's sums over the whole ledger cost what the product's history costs; the lot lists ask
-- only for the few lots that still hold stock. Triggers keep the balance in the same
-- transaction as every row written to, changed in or deleted from the ledger, whoever writes
-- it, so the lists can read the lots that may hold stock here and sum only their rows.
--
-- stock: receipts minus issues over the lot's dated rows, in ten-thousandths (the ledgers'
-- quantities have four decimals), each quantity rounded to them as the exact sums of the
-- dialect round it; counted in whole numbers, so it never drifts.
-- latest_date: the latest REG_DATE the lot's rows have had.
-- open_until: the lot may hold stock on every day before it: always while its balance is above
-- 0, else on the days before its latest row (its stock on such a day is not its balance).
-- Rows without a lot (NULL) or without a date are in no lot list and are not counted. The
-- columns are named apart from the ledger's, so that a lot list joins the two without naming
-- its ledger's columns anew.
CREATE TABLE {{LEDGER}}_LOT_STOCK (
    product             TEXT COLLATE NOCASE_RTRIM NOT NULL,
    lot                 TEXT COLLATE NOCASE_RTRIM NOT NULL,
    stock               INTEGER NOT NULL,
    latest_date         TEXT COLLATE NOCASE_RTRIM NOT NULL,
    open_until          TEXT COLLATE NOCASE_RTRIM
                        GENERATED ALWAYS AS (CASE WHEN stock > 0 THEN '9999-12-31' ELSE latest_date END) VIRTUAL,
    PRIMARY KEY (product, lot)
) WITHOUT ROWID;
-- A product's lots that may hold stock on a day, found by one seek that reads only them.
CREATE INDEX IX_{{LEDGER}}_LOT_STOCK_open ON {{LEDGER}}_LOT_STOCK (product, open_until);

CREATE TRIGGER {{LEDGER}}_LOT_STOCK_insert AFTER INSERT ON {{LEDGER}}
WHEN NEW.lot_no IS NOT NULL AND NEW.REG_DATE IS NOT NULL
BEGIN
    INSERT INTO {{LEDGER}}_LOT_STOCK (product, lot, stock, latest_date)
    VALUES (NEW.PRODUCT_CODE, NEW.lot_no,
            CAST(round(IFNULL(NEW.IPGO_SU, 0) * 10000) AS INTEGER) - CAST(round(IFNULL(NEW.CULGO_SU, 0) * 10000) AS INTEGER),
            NEW.REG_DATE)
    ON CONFLICT (product, lot) DO UPDATE
    SET stock = stock + excluded.stock, latest_date = MAX(latest_date, excluded.latest_date);
END;

CREATE TRIGGER {{LEDGER}}_LOT_STOCK_delete AFTER DELETE ON {{LEDGER}}
WHEN OLD.lot_no IS NOT NULL AND OLD.REG_DATE IS NOT NULL
BEGIN
    INSERT INTO {{LEDGER}}_LOT_STOCK (product, lot, stock, latest_date)
    VALUES (OLD.PRODUCT_CODE, OLD.lot_no,
            CAST(round(IFNULL(OLD.CULGO_SU, 0) * 10000) AS INTEGER) - CAST(round(IFNULL(OLD.IPGO_SU, 0) * 10000) AS INTEGER),
            OLD.REG_DATE)
    ON CONFLICT (product, lot) DO UPDATE
    SET stock = stock + excluded.stock;
END;

-- The row taken out as it was and put back as it is. The balance shift of a movement changes
-- only JEGO_SU and does not come here.
CREATE TRIGGER {{LEDGER}}_LOT_STOCK_update AFTER UPDATE OF PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, REG_DATE
ON {{LEDGER}}
BEGIN
    INSERT INTO {{LEDGER}}_LOT_STOCK (product, lot, stock, latest_date)
    SELECT OLD.PRODUCT_CODE, OLD.lot_no,
           CAST(round(IFNULL(OLD.CULGO_SU, 0) * 10000) AS INTEGER) - CAST(round(IFNULL(OLD.IPGO_SU, 0) * 10000) AS INTEGER),
           OLD.REG_DATE
    WHERE OLD.lot_no IS NOT NULL AND OLD.REG_DATE IS NOT NULL
    ON CONFLICT (product, lot) DO UPDATE
    SET stock = stock + excluded.stock;
    INSERT INTO {{LEDGER}}_LOT_STOCK (product, lot, stock, latest_date)
    SELECT NEW.PRODUCT_CODE, NEW.lot_no,
           CAST(round(IFNULL(NEW.IPGO_SU, 0) * 10000) AS INTEGER) - CAST(round(IFNULL(NEW.CULGO_SU, 0) * 10000) AS INTEGER),
           NEW.REG_DATE
    WHERE NEW.lot_no IS NOT NULL AND NEW.REG_DATE IS NOT NULL
    ON CONFLICT (product, lot) DO UPDATE
    SET stock = stock + excluded.stock, latest_date = MAX(latest_date, excluded.latest_date);
END;

INSERT INTO {{LEDGER}}_LOT_STOCK (product, lot, stock, latest_date)
SELECT PRODUCT_CODE, lot_no,
       SUM(CAST(round(IFNULL(IPGO_SU, 0) * 10000) AS INTEGER) - CAST(round(IFNULL(CULGO_SU, 0) * 10000) AS INTEGER)),
       MAX(REG_DATE)
FROM {{LEDGER}}
WHERE lot_no IS NOT NULL AND REG_DATE IS NOT NULL
GROUP BY PRODUCT_CODE, lot_no;
