#include "support/plant_masters.h"

#include "support/sqlite_writer.h"

#include <array>
#include <string>

namespace plantyear {

namespace {

using sqlwriter::Insert;

constexpr int kFamilies = 100;
constexpr int kCoils = 30;
constexpr int kSlitCoils = 15;
constexpr int kParts = 42;
constexpr int kPartsPerAssembly = 10;
// The first families are made on this terminal's machines, the others elsewhere.
constexpr int kFamiliesHere = 6;

std::string numbered(const char* prefix, int n, int width) {
    std::string digits = std::to_string(n);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return prefix + digits;
}

struct Car {
    const char* code;
    const char* name;
};
constexpr std::array<Car, 10> kCars{{{"CN7", "아반떼"},
                                     {"DN8", "쏘나타"},
                                     {"GN7", "그랜저"},
                                     {"MQ4", "쏘렌토"},
                                     {"NQ5", "스포티지"},
                                     {"SX2", "코나"},
                                     {"US4", "스타리아"},
                                     {"KA4", "카니발"},
                                     {"JK1", "GV70"},
                                     {"RG3", "GV80"}}};

struct PartKind {
    const char* name;
    const char* unit;
    double usage;  // per assembly
};
constexpr std::array<PartKind, 6> kPartKinds{{{"웰드 너트", "EA", 4},
                                              {"웰드 볼트", "EA", 2},
                                              {"브래킷", "EA", 1},
                                              {"클립", "EA", 6},
                                              {"스터드", "EA", 2},
                                              {"용접 와이어", "KG", 0.05}}};

struct MachineGroup {
    const char* prefix;
    int first;
    int count;
    const char* process;
    const char* name;
};
// The machines of the other terminals, three to a terminal.
constexpr std::array<MachineGroup, 4> kOtherMachines{{{"SL-", 2, 2, "003", "슬리터 %1호기"},
                                                      {"BL-", 2, 5, "029", "블랭킹 프레스 %1호기"},
                                                      {"PR-", 4, 16, "1000", "프레스 %1호기"},
                                                      {"WD-", 2, 7, "020", "용접 로봇 %1라인"}}};

std::string machine(const MachineGroup& group, int offset) { return numbered(group.prefix, group.first + offset, 2); }

void appendCarsAndMachines(sqlwriter::Database& db) {
    Insert car(db, "INSERT INTO B_CAR (car_code, car_name) VALUES (?, ?)");
    for (const Car& c : kCars) car({c.code, c.name});

    Insert equipment(db,
                     "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) "
                     "VALUES (?, ?, ?, ?)");
    int index = 0;
    for (const MachineGroup& group : kOtherMachines) {
        for (int i = 0; i < group.count; ++i, ++index) {
            const std::string name = QString::fromUtf8(group.name).arg(group.first + i).toStdString();
            equipment({machine(group, i), name, group.process, "10.0.1." + std::to_string(index / 3 + 1)});
        }
    }
}

void appendEmployees(sqlwriter::Database& db) {
    static constexpr std::array<const char*, 10> kFamilyNames{"김", "이", "박", "최", "정",
                                                              "강", "조", "윤", "장", "임"};
    static constexpr std::array<const char*, 20> kGivenNames{"민준", "서준", "도윤", "예준", "시우", "하준", "주원",
                                                             "지호", "지후", "준우", "서연", "서윤", "지우", "서현",
                                                             "민서", "하은", "하윤", "윤서", "지민", "채원"};
    Insert employee(db,
                    "INSERT INTO B_EMPLOYEE (employee_no, employee_Name, pwd, out_date, address) "
                    "VALUES (?, ?, '1234', ?, ?)");
    for (int i = 1; i <= 200; ++i) {
        const std::string name = std::string(kFamilyNames[size_t(i % 10)]) + kGivenNames[size_t(i * 7 % 20)];
        // Every 20th is an inspector, every 33rd has left.
        employee({numbered("E", 2000 + i, 4), name, i % 33 == 0 ? "2023-12-31" : "", i % 20 == 0 ? "1" : ""});
    }
}

struct ProductRow {
    std::string code;
    std::string pumbun;
    std::string name;
    const char* car;
    const char* type;
    const char* typeCode;
    const char* unit;
    const char* abc;
};

void appendProducts(sqlwriter::Database& db) {
    Insert product(db,
                   "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, eono, product_name, standard, car_code, "
                   "type, product_type_code, unit_code, palette_ea, Box_Ea, abc, use_yn) "
                   "VALUES (?, ?, '0', ?, '', ?, ?, ?, ?, 50, ?, ?, 1)");
    const auto add = [&](const ProductRow& p) {
        product({p.code, p.pumbun, p.name, p.car, p.type, p.typeCode, p.unit,
                 std::string(p.typeCode) == "FG" ? sqlwriter::Value(20) : sqlwriter::Value(nullptr), p.abc});
    };
    for (int i = 1; i <= kCoils; ++i)
        add({numbered("CL-G", i, 2), numbered("CL-", 100 + i, 3), "코일 " + numbered("G", i, 2), "COM", "자재", "RM",
             "KG", "C"});
    for (int i = 1; i <= kSlitCoils; ++i)
        add({numbered("SL-G", i, 2), numbered("SL-", 100 + i, 3), "슬리팅 코일 " + numbered("G", i, 2), "COM", "반제품",
             "SF", "KG", "C"});
    for (int i = 1; i <= kParts; ++i) {
        const PartKind& kind = kPartKinds[size_t(i % int(kPartKinds.size()))];
        add({numbered("PT-G", i, 2), numbered("PT-", 100 + i, 3), std::string(kind.name) + " " + numbered("G", i, 2),
             "COM", "자재", "RM", kind.unit, "C"});
    }
    for (int i = 1; i <= kFamilies; ++i) {
        const char* car = kCars[size_t(i % int(kCars.size()))].code;
        const std::string n = numbered("", i, 3);
        add({"FG-G" + n, "6" + n + "-G0000", "어셈블리 G" + n, car, "완제품", "FG", "EA", "A"});
        add({"SA-G" + n, "6" + n + "-G0100", "패널 A G" + n, car, "반제품", "SF", "EA", "B"});
        add({"SB-G" + n, "6" + n + "-G0200", "패널 B G" + n, car, "반제품", "SF", "EA", "B"});
        add({"BK-G" + n, "BK-G" + n, "블랭크 G" + n, car, "반제품", "SF", "EA", "B"});
    }
}

// Each family: the assembly (020) of panel A and panel B (010), both pressed from the family's
// blank (029), and ten purchased parts; every fourth blank is cut from a slit coil (003),
// the others from a coil.
void appendBillsOfMaterials(sqlwriter::Database& db) {
    Insert node(db,
                "INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage, detail_process, bom_type) "
                "VALUES (?, ?, ?, ?, ?, ?)");
    const auto coilOf = [](int family) { return numbered("CL-G", family % kCoils + 1, 2); };
    for (int i = 1; i <= kFamilies; ++i) {
        const std::string n = numbered("", i, 3);
        const std::string root = "G" + n;
        node({root, nullptr, "FG-G" + n, 1, "020", "완제품"});
        int child = 0;
        for (const char* panel : {"SA-G", "SB-G"}) {
            const std::string panelNode = root + numbered("-", ++child, 2);
            node({panelNode, root, panel + n, 1, "1000", "반제품"});
            const std::string blankNode = panelNode + "-01";
            node({blankNode, panelNode, "BK-G" + n, 1, "029", "반제품"});
            const double kilograms = 4.5 + 0.5 * (i % 5);
            if (i % 4 == 0) {
                const std::string slit = numbered("SL-G", (i / 4) % kSlitCoils + 1, 2);
                node({blankNode + "-01", blankNode, slit, kilograms, "003", "반제품"});
                node({blankNode + "-01-01", blankNode + "-01", coilOf(i), 1.02, nullptr, "자재"});
            } else {
                node({blankNode + "-01", blankNode, coilOf(i), kilograms, nullptr, "자재"});
            }
        }
        for (int j = 0; j < kPartsPerAssembly; ++j) {
            const int part = (i * 3 + j * 5) % kParts + 1;
            const PartKind& kind = kPartKinds[size_t(part % int(kPartKinds.size()))];
            node({root + numbered("-", ++child, 2), root, numbered("PT-G", part, 2), kind.usage, nullptr, "자재"});
        }
    }
}

void appendMachinesOfProducts(sqlwriter::Database& db, const QDate& today) {
    Insert makes(db, "INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code) VALUES (?, ?, ?)");
    Insert mold(db, "INSERT INTO B_METALLIC (mold_no, product_code, Metallic_Type_Code) VALUES (?, ?, ?)");
    Insert repair(db, "INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) VALUES (?, ?, ?)");
    const auto withMold = [&](const std::string& product, const char* type, int i) {
        const std::string number = "M-" + product;
        mold({number, product, type});
        repair({number, product, today.addDays(-(200 + i % 60)).toString(Qt::ISODate).toStdString()});
        repair({number, product, today.addDays(-(10 + i % 60)).toString(Qt::ISODate).toStdString()});
    };
    const MachineGroup& slitters = kOtherMachines[0];
    const MachineGroup& blanking = kOtherMachines[1];
    const MachineGroup& presses = kOtherMachines[2];
    const MachineGroup& welding = kOtherMachines[3];
    for (int i = 1; i <= kSlitCoils; ++i) makes({machine(slitters, i % slitters.count), "003", numbered("SL-G", i, 2)});
    for (int i = 1; i <= kFamilies; ++i) {
        const std::string n = numbered("", i, 3);
        const bool here = i <= kFamiliesHere;
        makes({here ? std::string("WD-01") : machine(welding, i % welding.count), "020", "FG-G" + n});
        makes({here ? std::string("PR-01") : machine(presses, i % presses.count), "1000", "SA-G" + n});
        makes({here ? std::string("PR-02") : machine(presses, (i + 1) % presses.count), "1000", "SB-G" + n});
        makes({here ? std::string("BL-01") : machine(blanking, i % blanking.count), "029", "BK-G" + n});
        withMold("SA-G" + n, "T-P800", i);
        withMold("SB-G" + n, "T-P600", i);
        withMold("BK-G" + n, "T-BLK", i);
    }
}

}  // namespace

void appendMasters(sqlwriter::Database& db, const QDate& today) {
    appendCarsAndMachines(db);
    appendEmployees(db);
    appendProducts(db);
    appendBillsOfMaterials(db);
    appendMachinesOfProducts(db, today);
}

}  // namespace plantyear
