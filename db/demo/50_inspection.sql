-- Inspection standards of the demo products that 10_masters.sql leaves without one: the
-- slit coil of tonight's slitting order, the right-hand panel and assembly, the side-member
-- blank and the cross-member panel. Each has visual items (judged OK / NG) and measured items
-- with limits; some items have only a lower or only an upper limit.
INSERT INTO B_TESTLIST (testlist_code, testlist_name, testlist_type_code) VALUES
    ('TL08', '버 높이',   'T2'),
    ('TL09', '코일 외경', 'T2');

INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn, path) VALUES
    ('QS-SL1601', 'SL-1601', '1', ''),
    ('QS-SF1002', 'SF-1002', '1', ''),
    ('QS-FG1002', 'FG-1002', '1', ''),
    ('QS-BK1001', 'BK-1001', '1', ''),
    ('QS-SF2001', 'SF-2001', '1', '');

INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB
    (process_test_num, process_test_num_sub, testlist_code, spec_std, spec_min, spec_max, spec_unit,
     process_test_gu, process_siryo_su, sortby) VALUES
    ('QS-SL1601', 'QS-SL1601-01', 'TL01', '녹, 찍힘 없을 것',        NULL,   NULL,   '',    '육안',          1, 1),
    ('QS-SL1601', 'QS-SL1601-02', 'TL07', '420 ± 0.3',              419.7,  420.3,  'mm',  '줄자',           3, 2),
    ('QS-SL1601', 'QS-SL1601-03', 'TL08', '0.1 이하',               NULL,   0.1,    'mm',  '다이얼게이지',   3, 3),
    ('QS-SL1601', 'QS-SL1601-04', 'TL09', '1200 이하',              NULL,   1200,   'mm',  '줄자',           1, 4),
    ('QS-SF1002', 'QS-SF1002-01', 'TL01', '크랙, 찍힘, 버 없을 것',  NULL,   NULL,   '',    '육안',          5, 1),
    ('QS-SF1002', 'QS-SF1002-02', 'TL02', '1250 ± 0.5',             1249.5, 1250.5, 'mm',  '버니어캘리퍼스', 3, 2),
    ('QS-SF1002', 'QS-SF1002-03', 'TL03', 'Ø12 홀 120 ± 0.3',       119.7,  120.3,  'mm',  '체크 픽스처',    3, 3),
    ('QS-SF1002', 'QS-SF1002-04', 'TL04', '1.6 ± 0.08',             1.52,   1.68,   'mm',  '마이크로미터',   3, 4),
    ('QS-FG1002', 'QS-FG1002-01', 'TL01', '찍힘, 스크래치 없을 것',  NULL,   NULL,   '',    '육안',          5, 1),
    ('QS-FG1002', 'QS-FG1002-02', 'TL05', '미용접, 스패터 없을 것',  NULL,   NULL,   '',    '육안',          5, 2),
    ('QS-FG1002', 'QS-FG1002-03', 'TL06', '25 N·m 이상',            25,     NULL,   'N·m', '토크렌치',       3, 3),
    ('QS-FG1002', 'QS-FG1002-04', 'TL02', '1268 ± 1.0',             1267,   1269,   'mm',  '3차원 측정기',   1, 4),
    ('QS-BK1001', 'QS-BK1001-01', 'TL02', '1250 ± 0.5',             1249.5, 1250.5, 'mm',  '줄자',           3, 1),
    ('QS-BK1001', 'QS-BK1001-02', 'TL07', '420 ± 0.5',              419.5,  420.5,  'mm',  '버니어캘리퍼스', 3, 2),
    ('QS-BK1001', 'QS-BK1001-03', 'TL08', '0.1 이하',               NULL,   0.1,    'mm',  '다이얼게이지',   3, 3),
    ('QS-SF2001', 'QS-SF2001-01', 'TL01', '크랙, 찍힘 없을 것',      NULL,   NULL,   '',    '육안',          5, 1),
    ('QS-SF2001', 'QS-SF2001-02', 'TL02', '900 ± 0.5',              899.5,  900.5,  'mm',  '버니어캘리퍼스', 3, 2),
    ('QS-SF2001', 'QS-SF2001-03', 'TL04', '1.2 ± 0.06',             1.14,   1.26,   'mm',  '마이크로미터',   3, 3);
