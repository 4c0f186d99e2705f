#include "core/base/Version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"

namespace qv {
namespace {

TypeVersion V(std::initializer_list<uint32_t> A) { return TypeVersion::Create(A); }

TEST(TypeVersion, OrdreNumeroParNumeroEtPrefixePlusPetit) {
  struct TCas {
    TypeVersion A, B;
    int32_t Attendu;
  };
  const TCas LCas[] = {
      {V({1, 2}), V({1, 2, 0}), -1},  {V({1, 2, 0}), V({1, 2, 0, 0}), -1}, {V({1, 2, 0}), V({1, 2}), 1},
      {V({}), V({}), 0},              {V({}), V({0}), -1},                 {V({4294967295u}), V({1}), 1},
      {V({2023, 0, 1}), V({2023, 1}), -1}, {V({7, 3}), V({7, 3}), 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.A.EnChaine() + " / " + C.B.EnChaine());
    EXPECT_EQ(TypeVersion::Comparer(C.A, C.B), C.Attendu);
    EXPECT_EQ(C.A == C.B, C.Attendu == 0);
    EXPECT_EQ(C.A != C.B, C.Attendu != 0);
    EXPECT_EQ(C.A < C.B, C.Attendu < 0);
    EXPECT_EQ(C.A <= C.B, C.Attendu <= 0);
    EXPECT_EQ(C.A > C.B, C.Attendu > 0);
    EXPECT_EQ(C.A >= C.B, C.Attendu >= 0);
  }
}

TEST(TypeVersion, AnalyseDuTexte) {
  struct TCas {
    const char* Texte;
    bool Reussi;
    std::vector<uint32_t> Numeros;
  };
  const TCas LCas[] = {
      {"2023.0.1.0", true, {2023, 0, 1, 0}},
      {"R2023 . 0-1", true, {2023, 0, 1}},
      {"..7..", true, {7}},
      {"", true, {}},
      {"version", true, {}},
      {"123456789.1", true, {123456789, 1}},
      {"1234567890.1", false, {}},
      {"1.0000000001", false, {}},
      {"007.2", true, {7, 2}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TypeVersion L = V({9, 9});
    EXPECT_EQ(TypeVersion::TryDepuisChaine(C.Texte, L), C.Reussi);
    EXPECT_EQ(L.Numeros, C.Numeros);
  }
}

TEST(TypeVersion, TextesCoupesEtDrapeaux) {
  EXPECT_EQ(V({2023, 0, 1, 0}).EnChaine(), "2023.0.1.0");
  EXPECT_EQ(V({2023, 0, 1, 0}).EnChaine(".", 1), "0.1.0");
  EXPECT_EQ(V({1, 2, 3, 4}).EnChaine(".", 4), "");
  EXPECT_EQ(V({7}).EnChaine(" - ", 0), "7");
  EXPECT_EQ(TypeVersion::Create(V({1, 2, 3, 4}), 2), V({1, 2}));
  EXPECT_EQ(TypeVersion::Create(V({1, 2}), 4).Numeros, (std::vector<uint32_t>{1, 2, 0, 0}));
  EXPECT_EQ(V({}).VersionMajeure(), 0u);
  EXPECT_EQ(V({2023, 4}).VersionMajeure(), 2023u);
  EXPECT_TRUE(V({2023, 0, 1, 128}).EstVersionSpeciale());
  EXPECT_FALSE(V({2023, 0, 1, 127}).EstVersionSpeciale());
  EXPECT_FALSE(V({2023, 0, 128}).EstVersionSpeciale());
}

std::string Hexa(const std::vector<uint8_t>& A) {
  std::string L;
  char LTampon[3];
  for (uint8_t O : A) {
    std::snprintf(LTampon, sizeof(LTampon), "%02x", O);
    L += LTampon;
  }
  return L;
}

std::string Python(const std::string& AScript) {
  std::unique_ptr<FILE, int (*)(FILE*)> F(popen(("python3 -c '" + AScript + "'").c_str(), "r"), pclose);
  if (!F) return "python3 absent";
  std::string L;
  char LBloc[256];
  while (size_t N = fread(LBloc, 1, sizeof(LBloc), F.get())) L.append(LBloc, N);
  while (!L.empty() && L.back() == '\n') L.pop_back();
  return L;
}

// The update service packs versions with network byte order: Python's struct gives the bytes.
TEST(TypeVersion, FormeCompacteSelonStructDePython) {
  EXPECT_EQ(Hexa(V({2023, 0, 1, 0}).EnOctets()), Python("import struct; print((bytes([255])+struct.pack(\">4I\",2023,0,1,0)).hex())"));
  EXPECT_EQ(Hexa(V({255}).EnOctets()), Python("import struct; print((bytes([255])+struct.pack(\">I\",255)).hex())"));
  EXPECT_EQ(Hexa(V({3, 0, 1, 0}).EnOctets()), "03000100");
  EXPECT_EQ(Hexa(V({3, 255}).EnOctets()), "03ff");
  EXPECT_EQ(Hexa(static_cast<std::vector<uint8_t>>(V({2023, 0, 1, 0}))).size(), 34u);
  EXPECT_TRUE(V({}).EnOctets().empty());

  for (const TypeVersion& L : {V({2023, 0, 1, 0}), V({255}), V({3, 0, 1, 0}), V({}), V({4294967295u, 7})})
    EXPECT_EQ(TypeVersion::DepuisOctets(L.EnOctets()), L) << L.EnChaine();
  const std::vector<uint8_t> LCourte = {254, 255};
  EXPECT_EQ(TypeVersion::DepuisOctets(LCourte), V({254, 255}));
  const std::vector<uint8_t> LSeul = {255};
  EXPECT_EQ(TypeVersion::DepuisOctets(LSeul), V({}));
  for (const std::vector<uint8_t>& LFausse : {std::vector<uint8_t>{255, 0, 0, 0}, std::vector<uint8_t>{255, 0, 0, 0, 1, 2}}) {
    try {
      TypeVersion::DepuisOctets(LFausse);
      ADD_FAILURE() << "forme longue tronquée acceptée";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Numéros de version invalides.");
    }
  }
}

TEST(TypeVersion, VersionDuProgrammeCompilee) {
  EXPECT_EQ(VersionApplication(), V({2024, 1, 0, 0}));
  EXPECT_TRUE(EstProgramme64Bits());
  EXPECT_TRUE(AccepteServiceMiseAJour64Bits());
  EXPECT_EQ(VersionModule(""), V({2024, 1, 0, 0}));
  EXPECT_EQ(VersionFichier(TLigneDeCommande::CheminExecutable()), V({2024, 1, 0, 0}));
  for (const char* LAutre : {"/bin/sh", "/inexistant/programme"}) {
    try {
      VersionFichier(LAutre);
      ADD_FAILURE() << LAutre;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message().rfind(std::string("Impossible de lire les informations de version du fichier ") + LAutre + "\r\n", 0), 0u)
          << E.Message();
    }
  }
}

}  // namespace
}  // namespace qv
