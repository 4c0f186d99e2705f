// What the tests of the users base share: a users base with its tables, a store of it with a
// file (".profils") registering every stored table of these units and the policy "PSM", and
// a small writer of raw records for the hand-made fixtures of older layouts.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/base/Horodatage.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Resultat.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUrizTrans.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/ParametresSaisieMotsDePasse.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZudFichierParametresUtilisateurs.h"
#include "users/base/ZudTableUTI_GroupeUtilisateurs.h"
#include "users/base/ZudTableUTI_ReferencesBU.h"
#include "users/base/ZudTableUTI_Utilisateur.h"
#include "users/base/ZudTableUTI_AffectationUtilisateur.h"
#include "users/base/ZudTableUTI_NotificationApplicative.h"
#include "users/base/ZudTableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_CompteExpediteur.h"
#include "users/base/TableUTI_NotificationApplicative.h"
#include "users/base/TableUTI_ServeurDonnees.h"

namespace qv::essai_uti {

namespace fs = std::filesystem;
template <class T>
using TPtr = std::unique_ptr<T, TLibererObjet>;

// What a write gives: 0 (or false) when the table refuses it.
template <class F>
auto Essayer(F AEcriture) -> decltype(AEcriture()) {
  try {
    return AEcriture();
  } catch (const Exception&) {
    return {};
  }
}

inline const TypeVersion KVersionUTI = TypeVersion::Create({8, 0, 8, 4});

class TPersonnalisationUTIEssai : public TAvecInterfaces<TObjetInterfacable, IPersonnalisationZurUriz> {
public:
  TPersonnalisationUTIEssai() : TAvecInterfaces(true) {}
  TRef<IContexteSerialisation> CreerContexteSerialisation(TZurUriz*) override { return nullptr; }
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* A) override {
    return InterfaceDe<IFichierZurUriz>(Creer<TZudFichierParametresUtilisateurs>(A));
  }
  void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz*) override {
    AModes = {GOF_LectureEcriture};
  }
  TRef<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples*, TZurUriz*, IControleBase*) override {
    return nullptr;
  }
  TRef<IListePatcheursZurUriz> CreerListePatcheurs(TZurUriz*) override { return nullptr; }
  void ReactiverInterlocuteur(TZurUriz*) override {}
  void ApresLectureBase(TZurUriz*) override {}
  void DetacherZurUriz(TZurUriz*) override {}
  void AvantFermeture(TZurUriz*) override {}
  TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() override { return ListeZudFormatterClassBaseUtilisateurs(); }
  std::unique_ptr<TObjetInterfacable, TLibererObjet> CreerControleurLecture(TBaseXi*) override { return nullptr; }
  bool NouvelIdentifiantSurEnregistrerSous() override { return false; }
  void AvantVider(TZurUriz*) override {}
  TRef<IVerificateurFlux> CreerVerificateurFlux() override { return nullptr; }
  void ApresVerrouillage(TZurUriz*) override {}
};

inline TypeApplicationZurUriz ApplicationUTI() {
  TypeApplicationZurUriz L;
  L.VersionProduit = KVersionUTI;
  L.Produit = PVX_BASEUTILISATEUR;
  L.Genre = DIZ_ServeurDonnees;
  L.Pays = FRANCE;
  return L;
}

// The store of a users base with every stored table, in the order of registration.
class TZurUrizUTIEssai : public TZurUrizTrans, public IZurUrizUTI {
public:
  explicit TZurUrizUTIEssai(TBaseXiUTI* ABase)
      : TZurUrizTrans(0, ABase, 0, ApplicationUTI(), KExtensionBaseUtilisateurs, ListeZudFormatterClassBaseUtilisateurs(),
                      InterfaceDe<IPersonnalisationZurUriz>(Creer<TPersonnalisationUTIEssai>())),
        FBaseUTI(ABase) {}
  ~TZurUrizUTIEssai() override = default;

  TZudParametresSaisieMotsDePasse& ParametresSaisieMotsDePasseStockes() override { return *FPolitique; }
  TZudXiBaseUtilisateurs* Stockee(const std::string& ANom) const {
    auto* L = dynamic_cast<TDonneeZud*>(Chercher(ANom));
    return L ? dynamic_cast<TZudXiBaseUtilisateurs*>(L->ZudXi()) : nullptr;
  }
  // What the users-base manager streams after the base, and reads back.
  void EcrireControlesServeurs(IFormatter& AFormateur) const {
    qv::EcrireControlesServeurs(*Stockee("ServeurDonnees"), *Stockee("ServeurSecondaire"), AFormateur);
  }
  void LireControlesServeurs(IFormatter& AFormateur) const {
    qv::LireControlesServeurs(*Stockee("ServeurDonnees"), *Stockee("ServeurSecondaire"), AFormateur);
  }

protected:
  void DeclarerZudDonnees() override {
    FPolitique.reset(Creer<TZudParametresSaisieMotsDePasse>(this, FBaseUTI->ParametresSaisieMotsDePasse()));
    TInstanciateurProfilServeur::Instancier(*this, 168, false);
    TInstanciateurCompteExpediteur::Instancier(*this, 96, false);
    TInstanciateurFamilleBU::Instancier(*this, 29, false);
    TInstanciateurGroupeUtilisateurs::Instancier(*this, 50, false);
    TInstanciateurModeleServeurDonnees::Instancier(*this, 50, false);
    TInstanciateurNotificationApplicativeUTI::Instancier(*this, 110, false);
    TInstanciateurPaysBU::Instancier(*this, 37, false);
    TInstanciateurRegionBU::Instancier(*this, 15, false);
    TInstanciateurServeurDonnees::Instancier(*this, 260, false);
    TInstanciateurServeurSecondaire::Instancier(*this, 120, false);
    TInstanciateurSousFamilleBU::Instancier(*this, 33, false);
    TInstanciateurUtilisateurServeurDonnees::Instancier(*this, 148, false);
    TInstanciateurVilleBU::Instancier(*this, 31, false);
    TInstanciateurUtilisateur::Instancier(*this, 148, false);
    TInstanciateurAffectationUtilisateur::Instancier(*this, 16, false);
    TInstanciateurCibleNotificationApplicative::Instancier(*this, 110, false);
    TInstanciateurContexteNotificationApplicative::Instancier(*this, 110, false);
    TInstanciateurIdSourceIdentifiant::Instancier(*this, 128, false);
    TInstanciateurInformationsExpediteur::Instancier(*this, 96, false);
    TInstanciateurModeleAffectationUtilisateur::Instancier(*this, 16, false);
    TInstanciateurRelationFamilleBU::Instancier(*this, 17, false);
    TInstanciateurSourceConnexionConnue::Instancier(*this, 20, false);
  }

private:
  TBaseXiUTI* FBaseUTI;
  TPtr<TZudParametresSaisieMotsDePasse> FPolitique;
};

// A users base and its store.
struct TBaseUTIEssai {
  TPtr<TBaseXiUTI> FTables;
  TPtr<TZurUrizUTIEssai> FBase;

  explicit TBaseUTIEssai(uint32_t AOptions = 0)
      : FTables(Creer<TBaseXiUTI>(AOptions)), FBase(Creer<TZurUrizUTIEssai>(FTables.get())) {
    // A key of its own, as a base read from a file has.
    const TypeInfosChiffrementBase L = TypeInfosChiffrementBase::Create({}, {}, true);
    FTables->ChiffreurBase()->SetInfosChiffrement(
        TypeInfosChiffrementBase::Create(L.GetCleAESChiffreeAEcrire(), L.GetVecteurInitialisationChiffreAEcrire(), false));
  }
  ~TBaseUTIEssai() { FBase.reset(); }
  TBaseXiUTI& T() const { return *FTables; }
  TZurUrizUTIEssai& B() const { return *FBase; }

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
  // The version of the file being read, so that the stored forms of that version are made.
  void PreparerLecture(const TypeVersion& AVersion, TypeProduitVexorSystemes AProduit = PVX_BASEUTILISATEUR) {
    FBase->PreparerConvertisseurs(AVersion, true);
    FBase->SetProduitLu(AProduit);
  }

  uint32_t Utilisateur(const std::string& ALogin, const std::string& ANom = {}, const std::string& APrenom = {}) {
    TypeUtilisateur L;
    FTables->Utilisateurs()->InitialiserArticle(L);
    L.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
    L.Nom = ANom;
    // Names are unique among users: a user without one is told apart by its first name.
    L.Prenom = ANom.empty() && APrenom.empty() ? ALogin : APrenom;
    return Essayer([&] { return FTables->Utilisateurs()->Ajouter(L); });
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
  std::string Nom(const std::string& A) const { return (FDossier / (A + KExtensionBaseUtilisateurs)).string(); }
  const fs::path& Dossier() const { return FDossier; }

private:
  fs::path FDossier;
};

inline std::string Texte(const TRef<IResultat>& R) {
  return R ? TexteCompletResultat(R.Get(), false, " | ") : std::string();
}

// What the binary formatter writes, and reading bytes back through it.
inline TypeOctets Ecrire(const std::function<void(IFormatter&)>& AEcriture) {
  TFluxMemoire LFlux;
  {
    TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    AEcriture(*F);
  }
  return LFlux.Octets();
}
inline void Lire(const TypeOctets& A, const std::function<void(IFormatter&)>& ALecture) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(A.data()), A.size()));
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  ALecture(*F);
}

// Raw little-endian records, as the binary formatter writes them.
class TEcrivainBrut {
public:
  TEcrivainBrut& U32(uint32_t A) { return Brut(&A, 4); }
  TEcrivainBrut& U16(uint16_t A) { return Brut(&A, 2); }
  TEcrivainBrut& U8(uint8_t A) { return Brut(&A, 1); }
  TEcrivainBrut& Double(double A) { return Brut(&A, 8); }
  TEcrivainBrut& Texte(const std::string& A) {
    U32(static_cast<uint32_t>(A.size()));
    return Brut(A.data(), A.size());
  }
  TEcrivainBrut& Octets(const TypeOctets& A) {
    U32(static_cast<uint32_t>(A.size()));
    return Brut(A.data(), A.size());
  }
  // A scrambled login or password: its bytes, then the 16-bit mode.
  template <class G>
  TEcrivainBrut& Brouille(const TValeurBrouillee<G>& A) {
    Octets(A.FValeurChiffree);
    return U16(A.FModeComparaison);
  }
  // The second enciphered form: bytes, then a 32-bit mode code.
  template <class G>
  TEcrivainBrut& BrouilleV2(const TValeurBrouillee<G>& A) {
    Octets(A.FValeurChiffree);
    return U32(A.FModeComparaison);
  }
  TEcrivainBrut& Brut(const void* A, size_t N) {
    const auto* P = static_cast<const uint8_t*>(A);
    FOctets.insert(FOctets.end(), P, P + N);
    return *this;
  }
  const TypeOctets& Octets() const { return FOctets; }

private:
  TypeOctets FOctets;
};

// The data of a stored table as the reader expects it: ident counter, count, then each
// record behind its marker.
inline TypeOctets DonneesTable(uint32_t ACompteurIdent, const std::vector<TypeOctets>& AArticles) {
  TEcrivainBrut L;
  L.U32(ACompteurIdent).U32(static_cast<uint32_t>(AArticles.size()));
  for (const TypeOctets& A : AArticles) L.U32(KMarqueurArticleEcrit).Brut(A.data(), A.size());
  return L.Octets();
}

// Reads the data of one stored table from raw bytes; the reading result.
inline TRef<IResultat> LireTable(TZudXi& AStockee, const TypeOctets& ADonnees) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(ADonnees.data()), ADonnees.size()));
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IResultat> R = AStockee.LireEntete(*F, nullptr);
  if (R) return R;
  return AStockee.LireDonnees(*F, nullptr);
}

// The stored tables and versions the fuzz target reads raw table data for; a seed's first
// byte is the index (bit 7: written by a planning product of the maker).
struct TypeCibleTable {
  TypeVersion Version;
  const char* Table;
};
inline const std::vector<TypeCibleTable>& CiblesTables() {
  static const std::vector<TypeCibleTable> L = {
      {TypeVersion::Create({3, 0, 0}), "Utilisateur"},       {TypeVersion::Create({3, 0, 2}), "Utilisateur"},
      {TypeVersion::Create({4, 0, 0}), "Utilisateur"},       {TypeVersion::Create({4, 0, 1}), "Utilisateur"},
      {TypeVersion::Create({4, 0, 2}), "Utilisateur"},       {TypeVersion::Create({5, 0, 0}), "Utilisateur"},
      {TypeVersion::Create({6, 0, 0, 5}), "Utilisateur"},    {TypeVersion::Create({7, 0, 0}), "Utilisateur"},
      {TypeVersion::Create({7, 5}), "Utilisateur"},          {TypeVersion::Create({8, 0, 1}), "Utilisateur"},
      {TypeVersion::Create({8, 0, 3}), "Utilisateur"},       {TypeVersion::Create({8, 0, 4}), "Utilisateur"},
      {KVersionUTI, "Utilisateur"},                          {TypeVersion::Create({3, 0, 0}), "GroupeUtilisateurs"},
      {TypeVersion::Create({3, 5}), "GroupeUtilisateurs"},   {TypeVersion::Create({4, 0, 1}), "GroupeUtilisateurs"},
      {KVersionUTI, "GroupeUtilisateurs"},                   {KVersionUTI, "IdSourceIdentifiant"},
      {KVersionUTI, "RELATIONFAMILLEBU"},                    {TypeVersion::Create({8, 0, 2}), "ServeurDonnees"},
      {TypeVersion::Create({8, 0, 2}), "ServeurSecondaire"}, {TypeVersion::Create({3, 5}), "ProfilServeur"},
      {TypeVersion::Create({3, 5}), "AffectationUtilisateur"}, {TypeVersion::Create({8, 0, 5}), "NOTIFICATIONAPPLICATIVE"},
      {KVersionUTI, "CIBLENOTIFICATIONAPPLICATIVE"},
  };
  return L;
}

// The raw data of one stored table read by the base; when QV_GRAINES_FUZZ names a folder,
// also written there as a seed of the fuzz target.
inline TRef<IResultat> LireTableNotee(TBaseUTIEssai& ABase, const std::string& ATable, const TypeOctets& ADonnees) {
  if (const char* LDossier = std::getenv("QV_GRAINES_FUZZ")) {
    const std::vector<TypeCibleTable>& L = CiblesTables();
    for (size_t I = 0; I < L.size(); ++I) {
      if (L[I].Table != ATable || L[I].Version != ABase.B().VersionBase()) continue;
      TypeOctets LGraine{static_cast<uint8_t>(I | (ABase.B().ProduitLu() == PVX_QV ? 0x80 : 0))};
      LGraine.insert(LGraine.end(), ADonnees.begin(), ADonnees.end());
      const std::string LNom = std::string(LDossier) + "/uti_" + ATable + "_" + std::to_string(I) + "_" +
                               std::to_string(std::hash<std::string>()(std::string(LGraine.begin(), LGraine.end())) % 100000);
      if (std::FILE* F = std::fopen(LNom.c_str(), "wb")) {
        std::fwrite(LGraine.data(), 1, LGraine.size(), F);
        std::fclose(F);
      }
    }
  }
  return LireTable(*ABase.B().Stockee(ATable), ADonnees);
}

}  // namespace qv::essai_uti
