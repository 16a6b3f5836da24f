-- Demo plant, master data: a small body-parts plant with a coil slitter, a blanking press,
-- two stamping presses, a welding line and an inspection table on this terminal, and one
-- press that belongs to another terminal.
--
-- Product flow (process code in brackets):
--   coil CL-1600 --[003 slitting]--> slit coil SL-1601 --[029 blanking]--> blank BK-1001
--   blank BK-1001 --[1000 press]--> panels SF-1001 / SF-1002 --[020 welding]--> FG-1001 / FG-1002
--   coil CL-1200 --[029 blanking]--> blank BK-2001 --[1000 press]--> SF-2001 --[020]--> FG-2001
--   finished assemblies are visually checked at [028] (no input, no stock movement).
-- The codes are those the terminal's rules name: 003 coil (lots picked by hand, a ticket at
-- the end), 029 blanking (the same), 028 no stock movement, 1000 press (the only process with a
-- work change); welding, 020, follows the rules of every other process.

INSERT INTO B_CAR (car_code, car_name) VALUES
    ('NX4', '투싼'),
    ('TM',  '싼타페'),
    ('COM', '공용');

INSERT INTO B_PRODUCT_TYPE (product_type_code) VALUES ('FG'), ('SF'), ('RM');

INSERT INTO B_ABC (abc) VALUES ('A'), ('B'), ('C');

INSERT INTO B_PALETTE (palette_code) VALUES ('PL-A'), ('PL-B');

INSERT INTO B_PROCESS (process_code, process_name) VALUES
    ('003', '코일 슬리팅'),
    ('1000', '프레스'),
    ('020', '용접'),
    ('028', '외관검사'),
    ('029', '블랭킹');

-- Every machine but PR-03 is served by this terminal.
INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) VALUES
    ('SL-01', '슬리터 1호기',          '003', '{{TERMINAL_IP}}'),
    ('BL-01', '블랭킹 프레스 1호기',   '029', '{{TERMINAL_IP}}'),
    ('PR-01', '프레스 800톤 1호기',    '1000', '{{TERMINAL_IP}}'),
    ('PR-02', '프레스 600톤 2호기',    '1000', '{{TERMINAL_IP}}'),
    ('WD-01', '용접 로봇 1라인',       '020', '{{TERMINAL_IP}}'),
    ('QC-01', '외관검사대 1',          '028', '{{TERMINAL_IP}}'),
    ('PR-03', '프레스 400톤 3호기',    '1000', '192.0.2.25');

INSERT INTO B_PRODUCT_MASTER
    (product_code, pumbun, eono, product_name, standard, car_code, type, product_type_code,
     unit_code, palette_ea, Box_Ea, culha_pumbun, abc, use_yn) VALUES
    ('FG-1001', '64610-N9000', 'A', '프론트 사이드 멤버 ASSY LH', '1.6T x 1268',     'NX4', '완제품', 'FG', 'EA', 40,  10,   '64610N9000', 'A', 1),
    ('FG-1002', '64620-N9000', 'A', '프론트 사이드 멤버 ASSY RH', '1.6T x 1268',     'NX4', '완제품', 'FG', 'EA', 40,  10,   '64620N9000', 'A', 1),
    ('FG-2001', '65510-S1000', 'B', '리어 플로어 크로스 멤버 ASSY', '1.2T x 905',    'TM',  '완제품', 'FG', 'EA', 60,  20,   '65510S1000', 'A', 1),
    ('SF-1001', '64611-N9000', 'A', '프론트 사이드 멤버 패널 LH', '1.6T x 1250',     'NX4', '반제품', 'SF', 'EA', 50,  NULL, NULL,         'B', 1),
    ('SF-1002', '64621-N9000', 'A', '프론트 사이드 멤버 패널 RH', '1.6T x 1250',     'NX4', '반제품', 'SF', 'EA', 50,  NULL, NULL,         'B', 1),
    ('SF-2001', '65511-S1000', 'B', '리어 플로어 크로스 멤버 패널', '1.2T x 900',    'TM',  '반제품', 'SF', 'EA', 80,  NULL, NULL,         'B', 1),
    ('BK-1001', 'BK-N9-1601',  '0', '사이드 멤버 블랭크',         '1.6T x 420 x 1250', 'NX4', '반제품', 'SF', 'EA', 200, NULL, NULL,       'B', 1),
    ('BK-2001', 'BK-S1-1201',  '0', '크로스 멤버 블랭크',         '1.2T x 380 x 900',  'TM',  '반제품', 'SF', 'EA', 250, NULL, NULL,       'B', 1),
    ('SL-1601', 'SL-590-1642', '0', '슬리팅 코일 SPFH590',        '1.6T x 420',        'COM', '반제품', 'SF', 'KG', 1,   NULL, NULL,       'C', 1),
    ('CL-1600', 'CL-590-1612', '0', '열연 코일 SPFH590',          '1.6T x 1250',       'COM', '자재',   'RM', 'KG', 1,   NULL, NULL,       'C', 1),
    ('CL-1200', 'CL-CC-1212',  '0', '냉연 코일 SPCC',             '1.2T x 1219',       'COM', '자재',   'RM', 'KG', 1,   NULL, NULL,       'C', 1),
    ('NT-0008', 'WN-M8-1.25',  '0', '웰드 너트 M8',               'M8 x 1.25',         'COM', '자재',   'RM', 'EA', 500, NULL, NULL,       'C', 1),
    ('WR-0012', 'WR-ER70-12',  '0', '용접 와이어 ER70S-6',        '1.2Φ',              'COM', '자재',   'RM', 'KG', 20,  NULL, NULL,       'C', 1);

-- Which machine makes which product in which process.
INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code) VALUES
    ('SL-01', '003', 'SL-1601'),
    ('BL-01', '029', 'BK-1001'),
    ('BL-01', '029', 'BK-2001'),
    ('PR-01', '1000', 'SF-1001'),
    ('PR-01', '1000', 'SF-1002'),
    ('PR-02', '1000', 'SF-1001'),
    ('PR-02', '1000', 'SF-2001'),
    ('WD-01', '020', 'FG-1001'),
    ('WD-01', '020', 'FG-1002'),
    ('WD-01', '020', 'FG-2001'),
    ('QC-01', '028', 'FG-1001'),
    ('QC-01', '028', 'FG-1002'),
    ('PR-03', '1000', 'SF-2001');

-- Bill of materials. A node's code begins with its parent's code; detail_process is the
-- process that makes the node's product (empty for purchased material); usage is per unit of
-- the parent (kilograms of coil per blank, nuts and wire per assembly).
INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage, detail_process, bom_type) VALUES
    ('B1001',             NULL,             'FG-1001', 1,    '020', '완제품'),
    ('B1001-01',          'B1001',          'SF-1001', 1,    '1000', '반제품'),
    ('B1001-01-01',       'B1001-01',       'BK-1001', 1,    '029', '반제품'),
    ('B1001-01-01-01',    'B1001-01-01',    'SL-1601', 6.6,  '003', '반제품'),
    ('B1001-01-01-01-01', 'B1001-01-01-01', 'CL-1600', 1.02, NULL,  '자재'),
    ('B1001-02',          'B1001',          'NT-0008', 4,    NULL,  '자재'),
    ('B1001-03',          'B1001',          'WR-0012', 0.05, NULL,  '자재'),
    ('B1002',             NULL,             'FG-1002', 1,    '020', '완제품'),
    ('B1002-01',          'B1002',          'SF-1002', 1,    '1000', '반제품'),
    ('B1002-01-01',       'B1002-01',       'BK-1001', 1,    '029', '반제품'),
    ('B1002-01-01-01',    'B1002-01-01',    'SL-1601', 6.6,  '003', '반제품'),
    ('B1002-01-01-01-01', 'B1002-01-01-01', 'CL-1600', 1.02, NULL,  '자재'),
    ('B1002-02',          'B1002',          'NT-0008', 4,    NULL,  '자재'),
    ('B1002-03',          'B1002',          'WR-0012', 0.05, NULL,  '자재'),
    ('B2001',             NULL,             'FG-2001', 1,    '020', '완제품'),
    ('B2001-01',          'B2001',          'SF-2001', 2,    '1000', '반제품'),
    ('B2001-01-01',       'B2001-01',       'BK-2001', 1,    '029', '반제품'),
    ('B2001-01-01-01',    'B2001-01-01',    'CL-1200', 3.25, NULL,  '자재'),
    ('B2001-02',          'B2001',          'WR-0012', 0.08, NULL,  '자재');

-- All passwords are 1234. E1005 has left the company; E1003 and E1004 are inspectors.
INSERT INTO B_EMPLOYEE (employee_no, employee_Name, pwd, out_date, address, emp_power) VALUES
    ('E1001', '김민수', '1234', '',           '',  NULL),
    ('E1002', '이서연', '1234', '',           '',  NULL),
    ('E1003', '박지훈', '1234', '',           '1', NULL),
    ('E1004', '최유진', '1234', '',           '1', NULL),
    ('E1005', '정현우', '1234', '2023-12-31', '',  NULL),
    ('E1006', '강도윤', '1234', '',           '',  NULL);

INSERT INTO B_PROCESSBAD (ProcessBad_code, PROCESSBAD_NAME) VALUES
    ('B01', '크랙'),
    ('B02', '버(BURR)'),
    ('B03', '찍힘'),
    ('B04', '스크래치'),
    ('B05', '치수 불량'),
    ('B06', '미용접'),
    ('B07', '스패터'),
    ('B08', '녹/오염'),
    ('B09', '코일 폭 불량');

INSERT INTO B_PROCESSBAD1 (process_code, processbad_code) VALUES
    ('003', 'B04'), ('003', 'B08'), ('003', 'B09'),
    ('029', 'B02'), ('029', 'B03'), ('029', 'B05'),
    ('1000', 'B01'), ('1000', 'B02'), ('1000', 'B03'), ('1000', 'B04'), ('1000', 'B05'),
    ('020', 'B04'), ('020', 'B05'), ('020', 'B06'), ('020', 'B07'),
    ('028', 'B03'), ('028', 'B04'), ('028', 'B06'), ('028', 'B08');

INSERT INTO B_BIGADONG (bigadong_code, bigadong_name) VALUES
    ('D01', '금형 교체'),
    ('D02', '설비 고장'),
    ('D03', '자재 대기'),
    ('D04', '품질 확인'),
    ('D05', '계획 정지'),
    ('D06', '청소/정리');

-- Molds, their check interval in shots and their repairs.
INSERT INTO B_METALLIC_TYPE (Metallic_Type_Code, Test_Su) VALUES
    ('T-P800', 50000),
    ('T-P600', 30000),
    ('T-BLK',  100000);

INSERT INTO B_METALLIC (mold_no, product_code, Metallic_Type_Code) VALUES
    ('M-1001', 'SF-1001', 'T-P800'),
    ('M-1002', 'SF-1002', 'T-P800'),
    ('M-2001', 'SF-2001', 'T-P600'),
    ('M-B101', 'BK-1001', 'T-BLK'),
    ('M-B201', 'BK-2001', 'T-BLK');

INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) VALUES
    ('M-1001', 'SF-1001', date('{{TODAY}}', '-75 days')),
    ('M-1001', 'SF-1001', date('{{TODAY}}', '-20 days')),
    ('M-1002', 'SF-1002', date('{{TODAY}}', '-20 days')),
    ('M-2001', 'SF-2001', date('{{TODAY}}', '-12 days')),
    ('M-B101', 'BK-1001', date('{{TODAY}}', '-30 days')),
    ('M-B201', 'BK-2001', date('{{TODAY}}', '-9 days'));

-- Inspection items and the products' first/middle/last article standards. FG-2001's
-- standard is still in preparation (not registered).
INSERT INTO B_TESTLIST_TYPE (testlist_type_code, testlist_type_name) VALUES
    ('T1', '외관검사'),
    ('T2', '치수검사'),
    ('T3', '성능검사');

INSERT INTO B_TESTLIST (testlist_code, testlist_name, testlist_type_code) VALUES
    ('TL01', '외관',          'T1'),
    ('TL02', '전장',          'T2'),
    ('TL03', '홀 위치',       'T2'),
    ('TL04', '두께',          'T2'),
    ('TL05', '용접 상태',     'T1'),
    ('TL06', '너트 체결 토크', 'T3'),
    ('TL07', '폭',            'T2');

INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn, path) VALUES
    ('QS-SF1001', 'SF-1001', '1', ''),
    ('QS-FG1001', 'FG-1001', '1', ''),
    ('QS-BK2001', 'BK-2001', '1', ''),
    ('QS-FG2001', 'FG-2001', '0', '');

INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB
    (process_test_num, process_test_num_sub, testlist_code, spec_std, spec_min, spec_max, spec_unit,
     process_test_gu, process_siryo_su, sortby) VALUES
    ('QS-SF1001', 'QS-SF1001-01', 'TL01', '크랙, 찍힘, 버 없을 것', NULL,   NULL,   '',    '육안',          5, 1),
    ('QS-SF1001', 'QS-SF1001-02', 'TL02', '1250 ± 0.5',            1249.5, 1250.5, 'mm',  '버니어캘리퍼스', 3, 2),
    ('QS-SF1001', 'QS-SF1001-03', 'TL03', 'Ø12 홀 120 ± 0.3',      119.7,  120.3,  'mm',  '체크 픽스처',    3, 3),
    ('QS-SF1001', 'QS-SF1001-04', 'TL04', '1.6 ± 0.08',            1.52,   1.68,   'mm',  '마이크로미터',   3, 4),
    ('QS-FG1001', 'QS-FG1001-01', 'TL01', '찍힘, 스크래치 없을 것', NULL,   NULL,   '',    '육안',          5, 1),
    ('QS-FG1001', 'QS-FG1001-02', 'TL05', '미용접, 스패터 없을 것', NULL,   NULL,   '',    '육안',          5, 2),
    ('QS-FG1001', 'QS-FG1001-03', 'TL06', '25 N·m 이상',           25,     NULL,   'N·m', '토크렌치',       3, 3),
    ('QS-FG1001', 'QS-FG1001-04', 'TL02', '1268 ± 1.0',            1267,   1269,   'mm',  '3차원 측정기',   1, 4),
    ('QS-BK2001', 'QS-BK2001-01', 'TL02', '900 ± 0.5',             899.5,  900.5,  'mm',  '줄자',           3, 1),
    ('QS-BK2001', 'QS-BK2001-02', 'TL07', '380 ± 0.5',             379.5,  380.5,  'mm',  '버니어캘리퍼스', 3, 2),
    ('QS-BK2001', 'QS-BK2001-03', 'TL04', '1.2 ± 0.06',            1.14,   1.26,   'mm',  '마이크로미터',   3, 3);
