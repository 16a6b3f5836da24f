-- Demo plant, stock on hand: receipts of purchased material and the output and consumption of
-- earlier runs, dated some days before today.
--
-- Each product's movements are listed in date order and booked in that order, so that idx
-- follows REG_DATE; jego_su is the product's balance over all its lots after the movement.
-- Lots made by a run are named day/process as the end of a run names them; purchased
-- material keeps the supplier's coil or batch number; lot '0' is stock without a lot, which is
-- never offered as lot stock.
--
-- Columns of a movement: back = days before today; doc = counter of that day's run number,
-- or 'MI' for a material receipt; lot = a supplier lot, or '-n/ppp' for the lot of the run
-- n days ago at process ppp.
CREATE TEMP TABLE demo_movement (
    n INTEGER PRIMARY KEY, ledger TEXT, back INTEGER, doc TEXT, product TEXT,
    ipgo_su NUMERIC, culgo_su NUMERIC, kind TEXT, lot TEXT, jego_su NUMERIC, at TEXT
);

INSERT INTO demo_movement (n, ledger, back, doc, product, ipgo_su, culgo_su, kind, lot, jego_su, at) VALUES
    -- Material ledger: coils and slit coil, picked by hand at slitting (003) and blanking (029).
    -- Coil HC7A1187 is half slit, coil PO3B0415 is used up.
    ( 1, 'S_MATERIAL_STORE', 6, 'MI',  'CL-1600', 8200, NULL, '자재입고',   'HC7A1187', 8200,  '091500'),
    ( 2, 'S_MATERIAL_STORE', 6, 'MI',  'CL-1600', 8150, NULL, '자재입고',   'HC7A1192', 16350, '091700'),
    ( 3, 'S_MATERIAL_STORE', 3, '001', 'CL-1600', NULL, 4100, '재공품소모', 'HC7A1187', 12250, '163000'),
    ( 4, 'S_MATERIAL_STORE', 3, '001', 'SL-1601', 4050, NULL, '재공품추가', '-3/003',   4050,  '163000'),
    ( 5, 'S_MATERIAL_STORE', 2, '001', 'SL-1601', NULL, 3300, '재공품소모', '-3/003',   750,   '171000'),
    ( 6, 'S_MATERIAL_STORE', 5, 'MI',  'CL-1200', 6500, NULL, '자재입고',   'PO3B0415', 6500,  '100200'),
    ( 7, 'S_MATERIAL_STORE', 2, 'MI',  'CL-1200', 6400, NULL, '자재입고',   'PO3B0422', 12900, '094000'),
    ( 8, 'S_MATERIAL_STORE', 1, '001', 'CL-1200', NULL, 6500, '재공품소모', 'PO3B0415', 6400,  '172000'),
    -- Work-in-process ledger: blanks, panels and purchased welding parts, allocated first in,
    -- first out at the press (1000) and the welding line (020). The older blank lot is used up.
    ( 9, 'S_PRODUCT_STORE',  4, '001', 'BK-1001', 300,  NULL, '재공품추가', '-4/029',   300,   '164500'),
    (10, 'S_PRODUCT_STORE',  2, '001', 'BK-1001', 500,  NULL, '재공품추가', '-2/029',   800,   '171000'),
    (11, 'S_PRODUCT_STORE',  1, '002', 'BK-1001', NULL, 300,  '재공품소모', '-4/029',   500,   '173500'),
    (12, 'S_PRODUCT_STORE',  1, '002', 'BK-1001', NULL, 60,   '재공품소모', '-2/029',   440,   '173500'),
    (13, 'S_PRODUCT_STORE',  1, '001', 'BK-2001', 2000, NULL, '재공품추가', '-1/029',   2000,  '172000'),
    (14, 'S_PRODUCT_STORE',  3, '002', 'SF-1001', 400,  NULL, '재공품추가', '-3/1000',  400,   '175000'),
    (15, 'S_PRODUCT_STORE',  1, '002', 'SF-1001', 360,  NULL, '재공품추가', '-1/1000',  760,   '173500'),
    (16, 'S_PRODUCT_STORE',  2, '002', 'SF-2001', 600,  NULL, '재공품추가', '-2/1000',  600,   '175500'),
    (17, 'S_PRODUCT_STORE',  5, 'MI',  'NT-0008', 5000, NULL, '자재입고',   'WN2405-A', 5000,  '100500'),
    (18, 'S_PRODUCT_STORE',  5, 'MI',  'WR-0012', 200,  NULL, '자재입고',   'WR-0301',  200,   '100800'),
    (19, 'S_PRODUCT_STORE',  4, 'MI',  'WR-0012', 15,   NULL, '자재입고',   '0',        215,   '083000');

-- A movement as a ledger row: the document number is the run number (day key and counter)
-- or, for a receipt, 'MI', the day key and '01'; inflows fill the IPGO columns, outflows the
-- CULGO columns.
CREATE TEMP VIEW demo_ledger_row AS
SELECT n, ledger,
       CASE WHEN ipgo_su IS NOT NULL THEN doc_no END AS IPGO_NO,
       CASE WHEN ipgo_su IS NOT NULL THEN doc_no || '001' END AS IPGO_NO_SUB,
       CASE WHEN culgo_su IS NOT NULL THEN doc_no END AS CULGO_NO,
       CASE WHEN culgo_su IS NOT NULL THEN doc_no || '001' END AS CULGO_NO_SUB,
       product AS PRODUCT_CODE, ipgo_su AS IPGO_SU, culgo_su AS CULGO_SU, kind AS CULGO_TYPE,
       CASE WHEN lot LIKE '-%/%'
            THEN strftime('%Y%m%d', '{{TODAY}}', substr(lot, 1, instr(lot, '/') - 1) || ' days')
                 || substr(lot, instr(lot, '/'))
            ELSE lot END AS lot_no,
       jego_su AS JEGO_SU, reg_date AS REG_DATE, reg_date AS last_date, at AS last_time, '' AS user_id
  FROM (SELECT m.*,
               date('{{TODAY}}', '-' || back || ' days') AS reg_date,
               CASE WHEN doc = 'MI'
                    THEN 'MI' || strftime('%Y%m%d', '{{TODAY}}', '-' || back || ' days') || '01'
                    ELSE strftime('%Y%m%d', '{{TODAY}}', '-' || back || ' days') || doc END AS doc_no
          FROM demo_movement m);

INSERT INTO S_MATERIAL_STORE
    (IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, PRODUCT_CODE, IPGO_SU, CULGO_SU, CULGO_TYPE,
     lot_no, JEGO_SU, REG_DATE, last_date, last_time, user_id)
SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, PRODUCT_CODE, IPGO_SU, CULGO_SU, CULGO_TYPE,
       lot_no, JEGO_SU, REG_DATE, last_date, last_time, user_id
  FROM demo_ledger_row WHERE ledger = 'S_MATERIAL_STORE' ORDER BY n;

INSERT INTO S_PRODUCT_STORE
    (IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, PRODUCT_CODE, IPGO_SU, CULGO_SU, CULGO_TYPE,
     lot_no, JEGO_SU, REG_DATE, last_date, last_time, user_id)
SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, PRODUCT_CODE, IPGO_SU, CULGO_SU, CULGO_TYPE,
       lot_no, JEGO_SU, REG_DATE, last_date, last_time, user_id
  FROM demo_ledger_row WHERE ledger = 'S_PRODUCT_STORE' ORDER BY n;

DROP VIEW demo_ledger_row;
DROP TABLE demo_movement;

-- The material receipts behind the purchased lots.
INSERT INTO M_MATERIAL_IPHA (product_code, lot_no) VALUES
    ('CL-1600', 'HC7A1187'),
    ('CL-1600', 'HC7A1192'),
    ('CL-1200', 'PO3B0415'),
    ('CL-1200', 'PO3B0422'),
    ('NT-0008', 'WN2405-A'),
    ('WR-0012', 'WR-0301');
