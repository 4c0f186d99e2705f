// What the tests of the transactional base share: a base with a file over the small base of
// tables of the record model (pupils and rooms stored under "Eleves" and "Salles", the two
// parameter sets stored under "PARAMBASE"), and recording stand-ins for the command writer,
// the notifier, the event journal and the interlocutor.
#pragma once

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/base/AdminJournalEvenement.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZudParametresBase.h"
#include "model/basefiles/ZudXiTrans.h"
#include "model/basefiles/ZurUrizTrans.h"
#include "model/records/BaseEssai_test.h"

namespace qv::essai_trans {

namespace fs = std::filesystem;
using essai_base::TypeEleve;
using essai_base::TypeSalle;

template <class T>
using TPtr = std::unique_ptr<T, TLibererObjet>;

inline TypeApplicationZurUriz Application() {
  TypeApplicationZurUriz L;
  L.VersionProduit.Numeros = {2024, 3, 1, 0};
  L.Produit = PVX_QV;
  L.Genre = GAV_Indefini;
  L.Pays = FRANCE;
  return L;
}

// The stored record is the in-memory one.
template <class T>
class TZudCopie : public TZudXiTransType<T, T> {
public:
  using TZudXiTransType<T, T>::TZudXiTransType;
  void StockeVersArticle(TRef<IResultat>&, const T& AStocke, T& AArticle, uint8_t) override { AArticle = AStocke; }
  void ArticleVersStocke(TRef<IResultat>&, const T& AArticle, T& AStocke, uint8_t, uint32_t) override { AStocke = AArticle; }
};

class TBaseFichierEssai : public TZurUrizTrans {
public:
  TBaseFichierEssai(TBaseEssai* ABaseXi, int32_t ANumero = 0, uint32_t AOptions = 0)
      : TZurUrizTrans(ANumero, ABaseXi, AOptions, Application(), ".qvb", ListeZudFormatterClassQV()), FTables(ABaseXi) {}

  TZudDonneeParametresBase* FParametres = nullptr;
  bool FAvecParametres = true;
  bool FSallesChiffrees = false;

protected:
  void DeclarerZudDonnees() override {
    EnregistrerTable(ClasseZudXi<TZudCopie<TypeEleve>>(), &TTableEleves::ClasseStatique(), "Eleves", {1, 0}, 12, false);
    EnregistrerTable(ClasseZudXi<TZudCopie<TypeSalle>>(), &TTableSalles::ClasseStatique(), "Salles", {1, 0}, 12, false,
                     FSallesChiffrees);
    if (!FAvecParametres) return;
    FParametres = Creer<TZudDonneeParametresBase>(TRef<IInfosZurUriz>(this));
    FParametres->AjouterZudParametresBase(TPtr<TZudParametresBase>(Creer<TZudParametresBase>(this, "Grille", FTables->FGrille)));
    FParametres->AjouterZudParametresBase(
        TPtr<TZudParametresBase>(Creer<TZudParametresBase>(this, "MotDePasse", FTables->FMotDePasse)));
    AjouterZudDonnee(std::make_unique<TDonneeZud>(FParametres));
  }

private:
  TBaseEssai* FTables;
};

class TEcrivainEssai : public TAvecInterfaces<TObjetInterfacable, IEcrivainDirectCommandesModifications> {
public:
  TEcrivainEssai() : TAvecInterfaces(true) {}
  void CommitCommandes(const TypeCommandesSerialisees& A) override { FAppels.push_back(A); }
  std::vector<TypeCommandesSerialisees> FAppels;
};

class TNotifiantEssai : public TAvecInterfaces<TObjetInterfacable, INotifiantCommandesModifications> {
public:
  TNotifiantEssai() : TAvecInterfaces(true) {}
  void DiffuserCommandes(TypeCommandesSerialisees& A, const TGUID&) override {
    FAppels.push_back(A);
    for (TypeCommandeSerialisee& C : A) C.Flux.clear();
  }
  std::vector<TypeCommandesSerialisees> FAppels;
};

class TJournalEssai : public TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    FEntrees.push_back((ACategories.empty() ? "" : ACategories[0]) + " " + std::to_string(ANiveau) + " " + ATexte);
  }
  std::vector<std::string> FEntrees;
};

// An interlocutor that stands for a remote one (an image) when ADistant.
inline TRef<IInterlocuteur> InterlocuteurEssai(bool ADistant) {
  return InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0, nullptr, nullptr, false, TGUID{}, nullptr, ADistant));
}

// "MA Eleves": the alias and the target of a command section.
inline std::string Decrire(const TypeOctets& ASection) {
  auto Chaine = [&](size_t& APosition) {
    uint32_t L = 0;
    if (APosition + 4 > ASection.size()) return std::string("?");
    std::memcpy(&L, ASection.data() + APosition, 4);
    APosition += 4;
    if (APosition + L > ASection.size()) return std::string("?");
    std::string S(reinterpret_cast<const char*>(ASection.data() + APosition), L);
    APosition += L;
    return S;
  };
  size_t LPosition = 7 + 4;  // the tag, then the size
  const std::string LAlias = Chaine(LPosition);
  return LAlias + " " + Chaine(LPosition);
}

inline std::vector<std::string> Decrire(const TypeCommandesSerialisees& ACommandes) {
  std::vector<std::string> L;
  for (const TypeCommandeSerialisee& C : ACommandes) L.push_back(Decrire(C.Flux));
  return L;
}

// One copy of the base: its tables and its base with a file.
struct TCopie {
  TPtr<TBaseEssai> FTables{Creer<TBaseEssai>()};
  TPtr<TBaseFichierEssai> FBase;

  explicit TCopie(int32_t ANumero = 0, uint32_t AOptions = 0) : FBase(Creer<TBaseFichierEssai>(FTables.get(), ANumero, AOptions)) {}
  ~TCopie() { FBase.reset(); }

  TBaseFichierEssai& B() { return *FBase; }
  // Empty, loaded, with a file.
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
  // The real writer over the base file, commands on.
  void Activer() {
    FBase->AffecterEcrivainCommandes(FBase->CreerEcrivainDirect(), nullptr);
    FBase->SetEcritureCommandesActive(true);
  }
  uint32_t Eleve(int32_t AAge) { return FTables->FEleves->Ajouter(TypeEleve{0, AAge}); }
  uint32_t Salle(int32_t APlaces) { return FTables->FSalles->Ajouter(TypeSalle{0, APlaces}); }
  // Ident → value, table by table: what two copies must agree on.
  std::map<std::string, std::map<uint32_t, int32_t>> Contenu() const {
    std::map<std::string, std::map<uint32_t, int32_t>> L;
    for (uint32_t N : *FTables->FEleves) L["Eleves"][FTables->FEleves->ArticleExistant(N).Ident] = FTables->FEleves->ArticleExistant(N).Age;
    for (uint32_t N : *FTables->FSalles) L["Salles"][FTables->FSalles->ArticleExistant(N).Ident] = FTables->FSalles->ArticleExistant(N).Places;
    return L;
  }
};

class TDossierEssai {
public:
  explicit TDossierEssai(const std::string& APrefixe)
      : FDossier(fs::temp_directory_path() / (APrefixe + std::to_string(::getpid()))) {
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  ~TDossierEssai() { fs::remove_all(FDossier); }
  std::string Nom(const std::string& A) const { return (FDossier / (A + ".qvb")).string(); }

private:
  fs::path FDossier;
};

}  // namespace qv::essai_trans
