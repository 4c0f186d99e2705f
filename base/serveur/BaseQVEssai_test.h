// What the tests of the stored planning base share: a planning base with its stored base
// opened as the server opens it, rows of every table made from a seed (texts, enciphered
// texts and references chosen among the articles already there), and the footprint of a
// base, table by table and set by set, that two processes compare.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/serveur/ZurUrizClientServeurQV.h"
#include "base/stored/ZudParametresQV.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Matiere.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/ZudParametresBase.h"

namespace qv::essai_serveur {

namespace fs = std::filesystem;
template <class T>
using TPtr = std::unique_ptr<T, TLibererObjet>;

inline TypeApplicationZurUriz ApplicationQV() {
  TypeApplicationZurUriz L;
  L.VersionProduit = TypeVersion::Create({2024, 1, 0, 0});
  L.Produit = PVX_QV;
  L.Genre = GAV_Indefini;
  L.Pays = FRANCE;
  return L;
}

class TInstanciateurEssai : public TCustomInstanciateurBaseQV {
public:
  TInstanciateurEssai() : TCustomInstanciateurBaseQV(nullptr, ApplicationQV(), nullptr) {}
  void CreerBase(int32_t, TBaseXi*&, TZurUriz*&) override { throw EArgumentInvalide("pas ici"); }
  IInterlocuteur* InterlocuteurPublic() override { return nullptr; }
};

struct TBaseQVEssai {
  essai_base_qv::TComposantsEssai FComposants;
  essai_base_qv::TBasePropre FTables;
  TPtr<TZurUrizClientServeurQV> FBase;

  explicit TBaseQVEssai(TypeApplicationZurUriz AApplication = ApplicationQV())
      : FTables(essai_base_qv::CreerBase(FComposants)),
        FBase(Creer<TZurUrizClientServeurQV>(0, FTables.get(), 0, AApplication,
                                             InterfaceDe<IPersonnalisationZurUriz>(Creer<TInstanciateurEssai>()))) {
    const TypeInfosChiffrementBase L = TypeInfosChiffrementBase::Create({}, {}, true);
    FTables->ChiffreurBase()->SetInfosChiffrement(
        TypeInfosChiffrementBase::Create(L.GetCleAESChiffreeAEcrire(), L.GetVecteurInitialisationChiffreAEcrire(), false));
  }
  ~TBaseQVEssai() { FBase.reset(); }
  TBaseXiQV& T() const { return *FTables; }
  TZurUrizClientServeurQV& B() const { return *FBase; }

  TRef<IResultat> CreerBase(const std::string& ANom) {
    TRef<IResultat> R;
    FBase->CreerBaseVide(R, [](TZurUriz&) {}, false, false);
    if (R) return R;
    FBase->CreerFichiers(R, ANom);
    return R;
  }
  TRef<IResultat> Lire(const std::string& ANom) {
    TRef<IResultat> R;
    FBase->LireBaseDepuisFichiers(R, ANom, {GOF_LectureEcriture});
    return R;
  }
  TRef<IResultat> Enregistrer() {
    TRef<IResultat> R;
    FBase->Enregistrer(R);
    return R;
  }
  // The base file's commands on: every change is appended to the file when committed.
  void ActiverCommandes() {
    FBase->AffecterEcrivainCommandes(FBase->CreerEcrivainDirect(), nullptr);
    FBase->SetEcritureCommandesActive(true);
  }
  TRef<IChiffreur> Chiffreur() const { return FTables->ChiffreurBase()->GetChiffreur(KGenreChiffreurEcriture); }
};

inline std::string TexteAleatoire(std::mt19937& AAlea, size_t ATaille) {
  static const char KLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ éèà0123456789";
  std::string L;
  for (size_t I = 0; I < ATaille; ++I) {
    const size_t K = AAlea() % (sizeof(KLettres) - 1);
    // The accented letters are two bytes: never cut one.
    if (static_cast<unsigned char>(KLettres[K]) >= 0x80) {
      L += "é";
      continue;
    }
    L += KLettres[K];
  }
  return L;
}

// ANombre rows per table, in the order of the tables: texts and enciphered texts at random,
// each reference to an article of its table already there (or none). A row a table refuses
// is left out. Answers how many rows were added.
inline size_t RemplirBase(TBaseQVEssai& ABase, uint32_t AGraine, size_t ANombre) {
  std::mt19937 LAlea(AGraine);
  size_t LAjouts = 0;
  const TRef<IChiffreur> LChiffreur = ABase.Chiffreur();
  for (TXiClientServeur_* LTable : ABase.T().ListeTables()) {
    for (size_t I = 0; I < ANombre; ++I) {
      TBufferTmpXi LArticle(*LTable);
      LTable->TraiterArticleLu(LArticle.Get());
      auto* P = static_cast<uint8_t*>(LArticle.Get());
      for (const TInfoChamp* C : LTable->InfosChamps().GetListeChamps()) {
        if (C->TypeInfo() == &InfoType<std::string>())
          *reinterpret_cast<std::string*>(P + C->Offset()) = TexteAleatoire(LAlea, 4 + LAlea() % 12);
        else if (C->TypeInfo() == &InfoType<TypeChaineChiffree>())
          *reinterpret_cast<TypeChaineChiffree*>(P + C->Offset()) =
              TypeChaineChiffree::Create(TexteAleatoire(LAlea, 6 + LAlea() % 10), LChiffreur);
      }
      for (TReferencement* R : LTable->Referencements()) {
        // A source named by its genre is stored as mandatory, whatever the table allows.
        const bool LParGenre = dynamic_cast<TReferencementParGenre*>(R) != nullptr;
        R->TransformerReference(LArticle.Get(), [&](TXiClientServeur_* ACible, uint32_t, bool AParIdent, bool ANulAutorise,
                                                    const TAccepterClasseCible&) -> uint32_t {
          std::vector<uint32_t> LNumeros;
          for (uint32_t N : *ACible) LNumeros.push_back(N);
          if (LNumeros.empty() || (ANulAutorise && !LParGenre && LAlea() % 4 == 0)) return 0;
          const uint32_t N = LNumeros[LAlea() % LNumeros.size()];
          return AParIdent ? ACible->IdentDeNumero(N) : N;
        });
      }
      // A course is stored with its subject.
      if (dynamic_cast<TXiCours*>(LTable)) {
        auto* LMatieres = ABase.T().Table<TXiMatiere>();
        std::vector<uint32_t> LNumeros;
        for (uint32_t N : *LMatieres) LNumeros.push_back(N);
        if (LNumeros.empty()) continue;
        static_cast<TypeCours*>(LArticle.Get())->NumeroMatiere = LNumeros[LAlea() % LNumeros.size()];
      }
      try {
        if (LTable->Ajouter(LArticle.Get())) ++LAjouts;
      } catch (const Exception&) {
      }
    }
  }
  return LAjouts;
}

// The bytes of one stored form or table, written through a binary formatter.
template <class F>
std::string Octets(F&& AEcriture) {
  TFluxMemoire LFlux;
  {
    TPtr<TBinaryFormatter> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    AEcriture(*L);
  }
  return std::string(LFlux.Octets().begin(), LFlux.Octets().end());
}

// Table by stored name and set by stored name: the stored bytes, references as idents.
inline std::map<std::string, std::string> Empreinte(TZurUrizQV& ABase) {
  std::map<std::string, std::string> L;
  for (TZudXi* Z : ABase.ZudTables()) {
    if (!Z) continue;
    L["T " + Z->Nom()] = Octets([&](IFormatter& F) { Z->Serialiser(F, nullptr); });
  }
  for (const char* N : {"CFG", "Competences", "INDISPO", "ModifTraduction", "Notation", "PROPRIETES", "PRMARCHV", "PRMSAUV",
                        "PRMSAUVMONO", "STPR", "TPS", "LIBH", "DP", "LIBS", "SIT"})
    if (TZudParametresBaseQV* P = ABase.ZudParametres(N)) L[std::string("P ") + N] = Octets([&](IFormatter& F) { P->Ecrire(F); });
  return L;
}
inline std::map<std::string, std::string> Empreinte(TBaseQVEssai& ABase) { return Empreinte(ABase.B()); }

// Written as "<length> <key>\n<length> <bytes>\n" pairs, for another process to compare.
inline void EcrireEmpreinte(const std::map<std::string, std::string>& AEmpreinte, const std::string& AFichier) {
  std::FILE* F = std::fopen(AFichier.c_str(), "wb");
  for (const auto& [K, V] : AEmpreinte) {
    std::fprintf(F, "%zu %zu\n", K.size(), V.size());
    std::fwrite(K.data(), 1, K.size(), F);
    std::fwrite(V.data(), 1, V.size(), F);
  }
  std::fclose(F);
}
inline std::map<std::string, std::string> LireEmpreinte(const std::string& AFichier) {
  std::map<std::string, std::string> L;
  std::FILE* F = std::fopen(AFichier.c_str(), "rb");
  if (!F) return L;
  size_t K = 0, V = 0;
  while (std::fscanf(F, "%zu %zu\n", &K, &V) == 2) {
    std::string LCle(K, '\0'), LValeur(V, '\0');
    if (std::fread(LCle.data(), 1, K, F) != K || std::fread(LValeur.data(), 1, V, F) != V) break;
    L[LCle] = LValeur;
  }
  std::fclose(F);
  return L;
}

inline std::string Texte(const TRef<IResultat>& R) { return R ? TexteCompletResultat(R.Get(), false, " | ") : std::string(); }

class TDossierEssai {
public:
  explicit TDossierEssai(const std::string& APrefixe)
      : FDossier(fs::temp_directory_path() / (APrefixe + std::to_string(::getpid()))) {
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  ~TDossierEssai() { fs::remove_all(FDossier); }
  std::string Nom(const std::string& A) const { return (FDossier / (A + ".qvb")).string(); }
  const fs::path& Dossier() const { return FDossier; }

private:
  fs::path FDossier;
};

}  // namespace qv::essai_serveur
