#include "base/serveur/ConfigurationFichierExterneQV.h"

#include <array>
#include <filesystem>

#include "core/base/DossierSpecial.h"
#include "core/base/InformationApplication.h"
#include "core/base/Path.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "model/records/BaseXi.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

constexpr char KSysTransaction[] = "_SysTransaction";

// One kind of external file: the key of its folder in the server's folder manager (empty:
// none), whether it lives in the program's folder, and its subfolder, then the one used when
// the product is distributed in Italy (nil: the same).
struct TypeGenreDeclare {
  uint32_t Genre;
  const char* Cle;
  bool DansApplication;
  const char* SousRepertoire;
  const char* SousRepertoireItalie;
};

constexpr std::array<TypeGenreDeclare, 35> KGenres = {{
    {1, "DOCUMENTJOINT", false, "DocJoint", "Allegato"},
    {2, "LETTRETYPE", false, "LettreType", "ModelliLettere"},
    {3, "COURRIERARCHIVES", false, "LettreExp", "LetteraInv"},
    {4, "FORMATIMPRESSION", false, "FormatImp", nullptr},
    {5, "", false, "", nullptr},
    {8, "RAPPORTDIMPORT", false, "Rapports import", "Report importazione"},
    {9, "DOCJOINTSTAGE", false, "DocStage", nullptr},
    {10, "PHOTO", false, "PHOTO", "FOTO"},
    {11, "", true, "Originaux", "Originali"},
    {12, "QCM", false, "QCM", "Esercizi"},
    {21, "", false, "UTILISATEURS", nullptr},
    {22, "DOCJOINTMATIERE", false, "DocMatiere", "DoceMateria"},
    {23, "SIGNATUREEMAIL", false, "SignatureEMail", "FirmaEMail"},
    {24, "DOCJOINTABSENCE", false, "DocAbsence", "AllAssenza"},
    {25, "DOCJOINTSUIVIETUDIANT", false, "DocSuiviEtudiant", "DocPromemoriaStudente"},
    {26, "FORMATIMPORTEXPORT", false, "FormatImportExport", "FormatoImportExport"},
    {27, "PIECEJOINTETAFELEVE", false, "DocRenduTAFEleve", nullptr},
    {28, "DOCJOINTRETARD", false, "DocRetard", "DoceRitardo"},
    {29, "DOCJOINTDISPENSE", false, "DocDispense", "DoceEsonero"},
    {30, "DOCJOINTDEVOIR", false, "DocDevoir", "Allegati compiti"},
    {31, "DOCJOINTMEMOCOURS", false, "DocMemoCours", "DocMemoAttivita"},
    {32, "DOCJOINTFICHEPROF", false, "DocFicheProf", nullptr},
    {33, "DOCJOINTPROGRAMME", false, "DocJointProgramme", nullptr},
    {34, "DOCJOINTDEVOIRSUJET", false, "DocDevoirSujet", nullptr},
    {35, "", true, "res", nullptr},
    {38, "DOCJOINTISINFORMATION", false, "DocInformation", nullptr},
    {39, "DOCJOINTISSONDAGE", false, "DocSondage", nullptr},
    {40, "IMAGEFONDECRAN", false, "FondEcran", "Sfondo"},
    {41, "MODELEDOCUMENT", false, "ModeleDocument", nullptr},
    {42, "DOCJOINTSUIVIDESTAGE", false, "DocSuiviDeStage", nullptr},
    {44, "LOGOORGANISME", false, "LogoOrganisme", nullptr},
    {45, "DOCJOINTENTREPRISE", false, "DocEntreprise", nullptr},
    {47, "DOCJOINTPEDAGOGIQUE", false, "DocPedagogique", nullptr},
    {48, "ENVOIDOCUMENTARCHIVES", false, "DocumentEnvoye", nullptr},
    // Not declared by this configuration, but its subfolder is known.
    {15, nullptr, false, "Journaux", nullptr},
}};

const TypeGenreDeclare* GenreDeclare(uint32_t AGenre) {
  for (const TypeGenreDeclare& G : KGenres)
    if (G.Genre == AGenre) return &G;
  return nullptr;
}

std::string SansBlancs(const std::string& A) {
  const size_t LDebut = A.find_first_not_of(" \t");
  if (LDebut == std::string::npos) return {};
  return A.substr(LDebut, A.find_last_not_of(" \t") - LDebut + 1);
}

std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty()) return ANom;
  return (fs::path(ADossier) / ANom).string();
}

TypePaysDistribution PaysApplication() {
  TRef<IInformationApplication> L;
  return TSingletonDictionnaireExtensions::TryGet(L) ? L->GetPaysDistribution() : FRANCE;
}

}  // namespace

void TConfigurationFichierExterneQV::Initialiser(const std::string& AFichierBase) {
  std::string LRacine;
  if (!AFichierBase.empty()) {
    const fs::path LFichier(AFichierBase);
    LRacine = SansBlancs((LFichier.parent_path() / LFichier.stem()).string());
  }
  if (LRacine.empty()) {
    TRef<IDossierSpecial> LDossiers;
    const std::string LDossier =
        TSingletonDictionnaireExtensions::TryGet(LDossiers) ? LDossiers->DossierDonnees() : TPath::RepertoireModule();
    LRacine = Joindre(LDossier, KSysTransaction);
  }
  FRepertoireRacineBase = LRacine;
  FRepertoireApplication = TPath::RepertoireModule();
  FRepertoireTransaction = Joindre(FRepertoireRacineBase, KSysTransaction);
}

void TConfigurationFichierExterneQV::DeclarerGenres(const std::string& AFichierBase) {
  Initialiser(AFichierBase);
  const TypePaysDistribution LPays = PaysApplication();
  std::string LNomBase;
  if (!AFichierBase.empty()) LNomBase = fs::path(AFichierBase).stem().string();
  for (const TypeGenreDeclare& G : KGenres) {
    if (!G.Cle) continue;
    auto LInfos = std::make_unique<TInfosGenreFichierExterne>();
    LInfos->FGenre = G.Genre;
    if (G.DansApplication) {
      LInfos->FRepertoireRacinePrincipal = FRepertoireApplication;
    } else {
      LInfos->FRepertoireRacinePrincipal = RepertoireGenre(G.Genre, LNomBase);
      if (LInfos->FRepertoireRacinePrincipal.empty()) LInfos->FRepertoireRacinePrincipal = RepertoireRacineBase();
    }
    LInfos->FSousRepertoireGenre = SousRepertoireGenre(G.Genre, LPays);
    CompleterInfosGenre(*LInfos);
    AjouterInfosGenre(std::move(LInfos));
  }
}

std::string TConfigurationFichierExterneQV::RepertoireGenre(uint32_t AGenre, const std::string& ANomBase) {
  const TypeGenreDeclare* G = GenreDeclare(AGenre);
  if (!G || !G->Cle || !*G->Cle) return {};
  TRef<IGestionnaireRepertoire> LGestionnaire;
  if (!TSingletonDictionnaireExtensions::TryGet(LGestionnaire)) return {};
  const std::string L = RepertoireDuGestionnaire(LGestionnaire.Get(), G->Cle);
  if (L.empty() || ANomBase.empty()) return L;
  return Joindre(L, ANomBase);
}

std::string TConfigurationFichierExterneQV::SousRepertoireGenre(uint32_t AGenre) {
  return SousRepertoireGenre(AGenre, PaysApplication());
}

std::string TConfigurationFichierExterneQV::SousRepertoireGenre(uint32_t AGenre, TypePaysDistribution APays) {
  const TypeGenreDeclare* G = GenreDeclare(AGenre);
  if (!G) return {};
  return APays == ITALIE && G->SousRepertoireItalie ? G->SousRepertoireItalie : G->SousRepertoire;
}

TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneQV::CreerConfiguration() {
  return InterfaceDe<IConfigurationFichierExterne>(Creer<TConfigurationFichierExterneQV>(FBaseXi));
}

// The users base's tables.

namespace {

TBaseXiUTI& BaseUtilisateurs(IGestionBaseUtilisateurs& AGestion) {
  auto* L = AGestion.GetBase();
  if (!L) throw Exception("Base utilisateurs non assignée");
  return *L;
}

template <class T>
T* TableBU(TDictionnaireExtensions& AExtensions) {
  return BaseUtilisateurs(*AExtensions.Get<IGestionBaseUtilisateurs>()).template Table<T>();
}

}  // namespace

TXiUtilisateur* TableUtilisateurs(TDictionnaireExtensions& AExtensions) {
  TRef<IGestionBaseUtilisateurs> L;
  if (!AExtensions.TryGet(L)) return nullptr;
  return BaseUtilisateurs(*L).Table<TXiUtilisateur>();
}
TXiAffectationUtilisateur* TableAffectationsUtilisateurs(TDictionnaireExtensions& AExtensions) {
  return TableBU<TXiAffectationUtilisateur>(AExtensions);
}
TXiGroupeUtilisateurs* TableGroupesUtilisateurs(TDictionnaireExtensions& AExtensions) {
  return TableBU<TXiGroupeUtilisateurs>(AExtensions);
}
TXiFamilleBU* TableFamillesBU(TDictionnaireExtensions& AExtensions) { return TableBU<TXiFamilleBU>(AExtensions); }
TXiSousFamilleBU* TableSousFamillesBU(TDictionnaireExtensions& AExtensions) { return TableBU<TXiSousFamilleBU>(AExtensions); }

}  // namespace qv
