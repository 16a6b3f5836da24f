-- Optional indexes of the stock ledgers for the terminal's lot statements on SQL Server: the lot
-- pickers' lists and ticket scans, the run screen's first-in-first-out lots, the older lot
-- picker's list and checks. Each statement sums receipts and issues per lot over one product's
-- ledger rows; with these indexes it seeks the product's rows (or one lot's) in one narrow
-- index, already in lot order, and reads nothing else, instead of looking every row up in the
-- table. A database made with schema.sql and a plant's own database alike; the script adds only
-- what is missing, so it can run again.
--
--   sqlcmd -S host,port -d database -U user -i db/mssql/lot_indexes.sql
--
-- Each index is built offline and holds back writes to its ledger while it is made: run it
-- when no terminal ends a run.

:on error exit

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.S_PRODUCT_STORE') AND name = N'IX_S_PRODUCT_STORE_lot')
    CREATE INDEX IX_S_PRODUCT_STORE_lot ON dbo.S_PRODUCT_STORE (PRODUCT_CODE, lot_no, REG_DATE) INCLUDE (IPGO_SU, CULGO_SU);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.S_MATERIAL_STORE') AND name = N'IX_S_MATERIAL_STORE_lot')
    CREATE INDEX IX_S_MATERIAL_STORE_lot ON dbo.S_MATERIAL_STORE (PRODUCT_CODE, lot_no, REG_DATE) INCLUDE (IPGO_SU, CULGO_SU);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(N'dbo.P_PRODUCT_STORE') AND name = N'IX_P_PRODUCT_STORE_lot')
    CREATE INDEX IX_P_PRODUCT_STORE_lot ON dbo.P_PRODUCT_STORE (PRODUCT_CODE, lot_no, REG_DATE) INCLUDE (IPGO_SU, CULGO_SU);
GO
