#include "core/serialisation/BinaryFormatter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

std::string Hexa(const std::string& AOctets) {
  std::string L;
  for (unsigned char C : AOctets) L += fmt::format("{:02X} ", C);
  if (!L.empty()) L.pop_back();
  return L;
}

// A binary formatter over its own memory stream.
struct TEcrivain {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>()};
  std::string Octets() { return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine(); }
};
struct TLecteur {
  explicit TLecteur(std::string_view AOctets) : Flux(AOctets) {}
  TFluxMemoire Flux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &Flux, false)};
};

std::string Ecrire(const std::function<void(IFormatter&)>& AEcriture) {
  TEcrivain E;
  AEcriture(*E.F);
  return Hexa(E.Octets());
}

TEST(BinaryFormatter, OctetsDesPrimitives) {
  struct TCas {
    const char* Nom;
    std::function<void(IFormatter&)> Ecriture;
    const char* Attendu;
  };
  const std::vector<TCas> LCas = {
      {"chaine vide", [](IFormatter& F) { F.EcrireString(""); }, "00 00 00 00"},
      {"abc", [](IFormatter& F) { F.EcrireString("abc"); }, "03 00 00 00 61 62 63"},
      {"é", [](IFormatter& F) { F.EcrireString("é"); }, "02 00 00 00 C3 A9"},
      {"entier -2", [](IFormatter& F) { F.EcrireInteger(-2); }, "FE FF FF FF"},
      {"Entier et Integer", [](IFormatter& F) { F.EcrireEntier(-2); }, "FE FF FF FF"},
      {"word", [](IFormatter& F) { F.EcrireWord(0x1234); }, "34 12"},
      {"booleen", [](IFormatter& F) { F.EcrireBoolean(true); }, "01"},
      {"cardinal sans nom", [](IFormatter& F) { F.EcrireCardinalSansNom(0x01020304); }, "04 03 02 01"},
      {"int64", [](IFormatter& F) { F.EcrireInt64(-1); }, "FF FF FF FF FF FF FF FF"},
      {"double 1.5", [](IFormatter& F) { F.EcrireDouble(1.5); }, "00 00 00 00 00 00 F8 3F"},
      {"single 1", [](IFormatter& F) { F.EcrireSingle(1.0f); }, "00 00 80 3F"},
      {"char", [](IFormatter& F) { F.EcrireChar(u'é'); }, "E9 00"},
      {"guid", [](IFormatter& F) { F.EcrireGuid(TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}")); },
       "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"},
      {"octets", [](IFormatter& F) { F.EcrireBytes({1, 2}); }, "02 00 00 00 01 02"},
      {"tableau d'entiers", [](IFormatter& F) { F.EcrireTableauEntiers({7, -1}); }, "02 00 00 00 07 00 00 00 FF FF FF FF"},
      {"element sans trace", [](IFormatter& F) { F.EcrireDebutElement("Objet"); F.EcrireInteger(5); F.EcrireFinElement(); },
       "05 00 00 00"},
      {"objet nil", [](IFormatter& F) { F.EcrireInterface(nullptr, TFSTout::Instance()); }, "03 00 00 00 4E 49 4C"},
  };
  for (const TCas& C : LCas) EXPECT_EQ(Ecrire(C.Ecriture), C.Attendu) << C.Nom;
}

TEST(BinaryFormatter, LesPrimitivesSeRelisent) {
  TEcrivain E;
  E.F->EcrireString("Ünïcode ✓");
  E.F->EcrireSmallInt(-300);
  E.F->EcrireUInt64(0xFEDCBA9876543210ull);
  E.F->EcrireDateTime(45000.75);
  E.F->EcrireTableauCardinaux({4000000000u});
  TLecteur L(E.Octets());
  EXPECT_EQ(L.F->LireString(), "Ünïcode ✓");
  EXPECT_EQ(L.F->LireSmallInt(), -300);
  EXPECT_EQ(L.F->LireUInt64(), 0xFEDCBA9876543210ull);
  EXPECT_EQ(L.F->LireDateTime(), 45000.75);
  EXPECT_EQ(L.F->LireTableauCardinaux(), std::vector<uint32_t>{4000000000u});
  EXPECT_THROW(L.F->LireByte(), EReadError);
}

QV_ENUMERATION(TypeTroisValeurs, tvUn, tvDeux, tvTrois)
QV_ENUMERATION(TypeDixValeurs, dv0, dv1, dv2, dv3, dv4, dv5, dv6, dv7, dv8, dv9)
using TypeEnsembleDix = TEnsemble<TypeDixValeurs, dv9>;

TEST(BinaryFormatter, EnumerationsEnQuatreOctetsEtEnsemblesBruts) {
  EXPECT_EQ(Ecrire([](IFormatter& F) { F.GetMethodesParametrees().Ecrire(tvTrois); }), "02 00 00 00");
  EXPECT_EQ(Ecrire([](IFormatter& F) { F.GetMethodesParametrees().Ecrire(true); }), "01 00 00 00");
  EXPECT_EQ(Ecrire([](IFormatter& F) { F.GetMethodesParametrees().Ecrire(TypeEnsembleDix{dv0, dv9}); }), "01 02");
  EXPECT_EQ(Ecrire([](IFormatter& F) { F.GetMethodesParametrees().Ecrire(std::vector<int32_t>{}); }), "00 00 00 00");
  EXPECT_EQ(Ecrire([](IFormatter& F) { F.GetMethodesParametrees().Ecrire(tvDeux, OF_AvecNoms); }),
            "06 00 00 00 74 76 44 65 75 78");

  TypeTroisValeurs LHors = static_cast<TypeTroisValeurs>(3);
  EXPECT_THROW(Ecrire([&](IFormatter& F) { F.GetMethodesParametrees().Ecrire(LHors); }), ERangeError);
}

TEST(BinaryFormatter, LectureStricteOuTolerante) {
  {
    TLecteur L(std::string("\x07\0\0\0", 4));
    EXPECT_THROW(L.F->GetMethodesParametrees().Lire<TypeTroisValeurs>(), ERangeError);
  }
  {
    TLecteur L(std::string("\x07\0\0\0", 4));
    EXPECT_EQ(L.F->GetMethodesParametrees().Lire<TypeTroisValeurs>(OF_Tolerant), tvUn);
  }
  {
    TLecteur L(std::string("\x01\x04", 2));  // ordinal 10 does not exist
    EXPECT_THROW(L.F->GetMethodesParametrees().Lire<TypeEnsembleDix>(), ERangeError);
  }
  {
    TLecteur L(std::string("\x01\x04", 2));
    EXPECT_EQ(L.F->GetMethodesParametrees().Lire<TypeEnsembleDix>(OF_Tolerant), TypeEnsembleDix{dv0});
  }
  {
    // By name: case does not matter; an unknown name gives the minimum when tolerant.
    TEcrivain E;
    E.F->EcrireString("TVTROIS");
    E.F->EcrireString("inconnu");
    TLecteur L(E.Octets());
    EXPECT_EQ(L.F->GetMethodesParametrees().Lire<TypeTroisValeurs>(OF_AvecNoms), tvTrois);
    EXPECT_EQ(L.F->GetMethodesParametrees().Lire<TypeTroisValeurs>(OF_AvecNoms | OF_Tolerant), tvUn);
  }
}

TEST(BinaryFormatter, LesLongueursHostilesNAllouentRien) {
  struct TCas {
    const char* Nom;
    std::string Octets;
    std::function<void(IFormatter&)> Lecture;
  };
  const std::vector<TCas> LCas = {
      {"chaine de 2 Go", std::string("\xFF\xFF\xFF\x7F" "ab", 6), [](IFormatter& F) { F.LireString(); }},
      {"longueur negative", std::string("\xFE\xFF\xFF\xFF", 4), [](IFormatter& F) { F.LireBytes(); }},
      {"tableau immense", std::string("\xFF\xFF\xFF\x0F", 4), [](IFormatter& F) { F.LireTableauEntiers(); }},
      {"tableau dynamique", std::string("\xFF\xFF\xFF\x0F", 4),
       [](IFormatter& F) { F.GetMethodesParametrees().Lire<std::vector<std::string>>(); }},
      {"chaine coupee", std::string("\x05\0\0\0ab", 6), [](IFormatter& F) { F.LireString(); }},
  };
  for (const TCas& C : LCas) {
    TLecteur L(C.Octets);
    try {
      C.Lecture(*L.F);
      ADD_FAILURE() << C.Nom;
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), "Erreur de lecture du flux") << C.Nom;
    }
  }
}

TEST(BinaryFormatter, UnTexteQuiNEstPasUtf8EstRefuse) {
  TLecteur L(std::string("\x02\0\0\0\xC3\x28", 6));
  try {
    L.F->LireString();
    FAIL();
  } catch (const EEncodingError& E) {
    EXPECT_EQ(E.Message(), "Aucun mappage pour le caractère Unicode n'existe dans la page de code multi-octet cible");
  }
}

// Whatever is written reads back: text that is not UTF-8 is refused on writing, as on
// reading, and Python's strict decoder draws the same line.
TEST(BinaryFormatter, UnTexteQuiNEstPasUtf8NEstPasEcrit) {
  const std::vector<std::string> KRefuses = {
      "a\xFF" "b", "\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98"};
  const std::vector<std::string> KAcceptes = {"", "abc", "\xC3\xA9", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80", std::string("a\0b", 3)};
  std::string LEntreePython;
  for (const auto* L : {&KRefuses, &KAcceptes})
    for (const std::string& T : *L) {
      LEntreePython += Hexa(T).empty() ? "-" : Hexa(T);
      LEntreePython += "\n";
    }
  const std::string LVerdicts = test::ExecuterPython(
      "import sys\n"
      "for l in sys.stdin.read().splitlines():\n"
      "    b = b\"\" if l == \"-\" else bytes.fromhex(l)\n"
      "    try:\n"
      "        b.decode(\"utf-8\"); print(\"ok\")\n"
      "    except UnicodeDecodeError:\n"
      "        print(\"refus\")\n",
      LEntreePython);
  std::string LAttendu;
  for (size_t I = 0; I < KRefuses.size(); ++I) LAttendu += "refus\n";
  for (size_t I = 0; I < KAcceptes.size(); ++I) LAttendu += "ok\n";
  EXPECT_EQ(LVerdicts, LAttendu);

  for (const std::string& T : KRefuses) {
    SCOPED_TRACE(Hexa(T));
    TEcrivain E;
    try {
      E.F->EcrireString(T);
      ADD_FAILURE();
    } catch (const EWriteError& X) {
      EXPECT_EQ(X.Message(), "Texte hors UTF-8 : il ne peut pas être écrit dans le flux");
    }
    EXPECT_EQ(E.Octets(), "");  // not even the length
  }
  for (const std::string& T : KAcceptes) {
    SCOPED_TRACE(Hexa(T));
    TEcrivain E;
    E.F->EcrireString(T);
    TLecteur L(E.Octets());
    EXPECT_EQ(L.F->LireString(), T);
  }
}

TEST(BinaryFormatter, TestsDEtiquettesEtFlux) {
  TLecteur L(std::string("\x04\0\0\0" "DATA" "\x2A\0\0\0", 12));
  EXPECT_FALSE(L.F->TesterString("PARAM"));
  EXPECT_EQ(L.Flux.Position(), 0);
  EXPECT_TRUE(L.F->TesterString("DATA"));
  EXPECT_EQ(L.Flux.Position(), 8);
  EXPECT_FALSE(L.F->TesterInteger(41));
  EXPECT_TRUE(L.F->TesterInteger(42));
  EXPECT_FALSE(L.F->TesterInteger(42));  // fewer than 4 bytes left

  TFluxMemoire LSource("xyz");
  LSource.SetPosition(3);
  TEcrivain E;
  E.F->EcrireFlux(LSource);
  EXPECT_EQ(Hexa(E.Octets()), "03 00 00 00 78 79 7A");
  TLecteur L2(E.Octets());
  TFluxMemoire LCible;
  L2.F->LireFlux(LCible);
  EXPECT_EQ(LCible.EnChaine(), "xyz");

  TLecteur L3(std::string("\x09\0\0\0" "ab", 6));
  EXPECT_THROW(L3.F->LireFlux(LCible), EReadError);
}

// A stream that is not a memory stream (as a file is), holding at most FLimite bytes: the
// formatter goes through its virtual calls and must give the bytes of the memory path.
class TFluxBorne : public TFlux {
public:
  explicit TFluxBorne(int64_t ALimite) : FLimite(ALimite) {}
  int64_t Lire(void* ATampon, int64_t ACompte) override { return FInterne.Lire(ATampon, ACompte); }
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override {
    return FInterne.Ecrire(ATampon, std::min(ACompte, FLimite - FInterne.Position()));
  }
  int64_t Position() const override { return FInterne.Position(); }
  void SetPosition(int64_t APosition) override { FInterne.SetPosition(APosition); }
  int64_t Taille() const override { return FInterne.Taille(); }
  void SetTaille(int64_t ATaille) override { FInterne.SetTaille(ATaille); }
  TFluxMemoire FInterne;

private:
  int64_t FLimite;
};

TEST(BinaryFormatter, UnFluxQuelconqueDonneLesMemesOctetsQuEnMemoire) {
  auto LEcriture = [](IFormatter& F) {
    F.EcrireInteger(7);
    F.EcrireString("héhé");
    F.EcrireDouble(0.25);
    F.EcrireBytes({9});
  };
  TEcrivain LMemoire;
  LEcriture(*LMemoire.F);
  TFluxBorne LFlux(1000);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  LEcriture(*F);
  EXPECT_EQ(Hexa(LFlux.FInterne.EnChaine()), Hexa(LMemoire.Octets()));

  LFlux.SetPosition(0);
  EXPECT_EQ(F->LireInteger(), 7);
  EXPECT_EQ(F->LireString(), "héhé");
  EXPECT_EQ(F->LireDouble(), 0.25);
  EXPECT_EQ(F->LireBytes(), TypeOctets{9});
  EXPECT_THROW(F->LireByte(), EReadError);

  // A stream that takes fewer bytes than given (a full disk) is a write error, not a silent cut.
  TFluxBorne LPlein(6);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> G(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LPlein, false));
  G->EcrireInteger(1);
  try {
    G->EcrireInteger(2);
    FAIL();
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), "Erreur d'écriture dans le flux");
  }
}

}  // namespace
}  // namespace qv
