#include "users/base/ZudTableUTI_ServeurDonnees.h"

#include "core/base/Fichiers.h"
#include "model/records/ConvertisseursVersion.h"
#include "users/base/BaseXiUTI.h"

namespace qv {

namespace {

const TypeVersion KVersionPortsNumeriques = TypeVersion::Create({8, 0, 3});

// The run-time section of a table of servers (data or secondary): see the header.
template <class T>
void EcrireEtatsServeurs(TXiClientServeur<T>& ATable, IFormatter& AFormateur) {
  for (uint32_t LNumero : ATable.Numeros()) {
    const T& L = ATable.ArticleExistant(LNumero);
    AFormateur.EcrireCardinalSansNom(L.Ident);
    AFormateur.EcrireEntier(static_cast<int32_t>(L.Etat));
    AFormateur.EcrireGuid(L.UtilisePar);
  }
}

// ANombre has been checked against the table: no more entries than articles are read. An
// entry whose ident names no article is read whole and skipped.
template <class T>
void LireEtatsServeurs(TXiClientServeur<T>& ATable, IFormatter& AFormateur, int32_t ANombre) {
  for (int32_t I = 0; I < ANombre; ++I) {
    const uint32_t LIdent = AFormateur.LireCardinalSansNom();
    const TypeEtatServeur LEtat = EtatServeurDepuisOrdinal(AFormateur.LireEntier());
    const TGUID LUtilisePar = AFormateur.LireGuid();
    const uint32_t LNumero = LIdent == 0 ? 0 : ATable.NumeroDeIdent(LIdent);
    if (LNumero == 0) continue;
    T L = ATable.ArticleExistant(LNumero);
    L.Etat = LEtat;
    L.UtilisePar = LUtilisePar;
    // Straight into the table: the state is no modification of the base.
    ATable.TCustomXi::ModifierArticle(LNumero, &L);
  }
}

}  // namespace

// ---- data servers

void TZudServeurDonnees::ZudVersArticle(TRef<IResultat>&, const TypeZudServeurDonnees& AZud, TypeServeurDonnees& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.NomSysteme = AZud.NomSysteme;
  AArticle.NomPublie = AZud.NomPublie;
  AArticle.FichierBase = AZud.FichierBase;
  AArticle.ParametresPublication = AZud.ParametresPublication;
}

void TZudServeurDonnees::ArticleVersZud(TRef<IResultat>&, const TypeServeurDonnees& AArticle, TypeZudServeurDonnees& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GUID = AArticle.GUID;
  AZud.NomSysteme = AArticle.NomSysteme;
  AZud.NomPublie = AArticle.NomPublie;
  AZud.FichierBase = AArticle.FichierBase;
  AZud.ParametresPublication = AArticle.ParametresPublication;
}

void TZudServeurDonnees::EcrireControleNombreArticles(IFormatter& AFormateur) {
  TZudXiBaseUtilisateurs::EcrireControleNombreArticles(AFormateur);
  EcrireEtatsServeurs(*BaseUTI().ServeursDonnees(), AFormateur);
}

int32_t TZudServeurDonnees::LireControleNombreArticles(IFormatter& AFormateur) {
  const int32_t LNombre = TZudXiBaseUtilisateurs::LireControleNombreArticles(AFormateur);
  LireEtatsServeurs(*BaseUTI().ServeursDonnees(), AFormateur, LNombre);
  return LNombre;
}

void TZudServeurDonneesAvant_8_0_3::ZudVersArticle(TRef<IResultat>&, const TypeZudServeurDonneesAvant_8_0_3& AZud,
                                                   TypeServeurDonnees& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.NomSysteme = AZud.NomSysteme;
  AArticle.NomPublie = AZud.NomPublie;
  AArticle.FichierBase = AZud.FichierBase;
  AArticle.ParametresPublication = static_cast<TypeParametresPublication>(AZud.ParametresPublicationV1);
}

// ---- secondary servers

void TZudServeurSecondaire::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudServeurSecondaire& AZud,
                                           TypeServeurSecondaire& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.NomPublie = AZud.NomPublie;
  AArticle.Genre = OrdinalLu(AErreurs, AZud.Genre, GSS_ServeurHttp, "Genre");
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), AZud.IdentServeurDonnees, false);
  AArticle.ParametresPublication = AZud.ParametresPublication;
}

void TZudServeurSecondaire::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeServeurSecondaire& AArticle,
                                           TypeZudServeurSecondaire& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GUID = AArticle.GUID;
  AZud.NomPublie = AArticle.NomPublie;
  AZud.Genre = AArticle.Genre;
  AZud.IdentServeurDonnees = IdentDepuisNumero(AErreurs, BaseUTI().ServeursDonnees(), AArticle.NumeroServeurDonnees, false);
  AZud.ParametresPublication = AArticle.ParametresPublication;
}

void TZudServeurSecondaire::EcrireControleNombreArticles(IFormatter& AFormateur) {
  TZudXiBaseUtilisateurs::EcrireControleNombreArticles(AFormateur);
  EcrireEtatsServeurs(*BaseUTI().ServeursSecondaires(), AFormateur);
}

int32_t TZudServeurSecondaire::LireControleNombreArticles(IFormatter& AFormateur) {
  const int32_t LNombre = TZudXiBaseUtilisateurs::LireControleNombreArticles(AFormateur);
  LireEtatsServeurs(*BaseUTI().ServeursSecondaires(), AFormateur, LNombre);
  return LNombre;
}

void TZudServeurSecondaireAvant_8_0_3::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                      const TypeZudServeurSecondaireAvant_8_0_3& AZud,
                                                      TypeServeurSecondaire& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.NomPublie = AZud.NomPublie;
  AArticle.Genre = OrdinalLu(AErreurs, AZud.Genre, GSS_ServeurHttp, "Genre");
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), AZud.IdentServeurDonnees, false);
  AArticle.ParametresPublication = static_cast<TypeParametresPublication>(AZud.ParametresPublicationV1);
}

// ---- users of data servers

void TZudUtilisateurServeurDonnees::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurServeurDonnees& AZud,
                                                   TypeUtilisateurServeurDonnees& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.Identifiant = AZud.Identifiant;
  AArticle.Nom = AZud.Nom;
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), AZud.IdentServeurDonnees, false);
}

void TZudUtilisateurServeurDonnees::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeUtilisateurServeurDonnees& AArticle,
                                                   TypeZudUtilisateurServeurDonnees& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.Identifiant = AArticle.Identifiant;
  AZud.Nom = AArticle.Nom;
  AZud.IdentServeurDonnees = IdentDepuisNumero(AErreurs, BaseUTI().ServeursDonnees(), AArticle.NumeroServeurDonnees, false);
}

// ---- server profiles of bases older than 4

void TZudProfilServeurAvant_4_0_0::ZudVersArticle(TRef<IResultat>&, const TypeZudProfilServeurAvant_4_0_0&,
                                                  TypeServeurDonnees&) {}

void TZudProfilServeurAvant_4_0_0::LireArticleStocke(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                                                     TConteneurParametre& AStocke) {
  TZudXiBaseUtilisateursTypeAncien::LireArticleStocke(AFormateur, AFormat, AStocke);
  const auto& LProfil = *static_cast<const TypeZudProfilServeurAvant_4_0_0*>(AStocke.AdresseValeur());
  const uint32_t LIdentServeur = ServeurDonneesDuProfil(LProfil);
  if (LIdentServeur == 0 || !Convertisseurs || !Convertisseurs->ContainsKey(KTranslateurProfilServeur)) return;
  try {
    Convertisseurs->AjouterTranslation(KTranslateurProfilServeur, LProfil.Ident, LIdentServeur);
  } catch (const Exception&) {
    // A profile ident met twice keeps its first data server.
  }
}

uint32_t TZudProfilServeurAvant_4_0_0::ServeurDonneesDuProfil(const TypeZudProfilServeurAvant_4_0_0& AProfil) {
  TXiServeurDonnees& LTable = *BaseUTI().ServeursDonnees();
  if (LTable.ServeurDonneesCourantDefini()) {
    if (LTable.NombreArticles() == 0) {
      BaseUTI().CreerArticlesInitiaux(&TXiServeurDonnees::ClasseStatique(), false);
      const uint32_t LCourant = LTable.NumeroServeurDonneesCourant();
      return LTable.Existe(LCourant) ? LTable.IdentDeNumero(LCourant) : 0;
    }
    // A one-server users base keeps its own data server: the old assignments go.
    if (Convertisseurs) Convertisseurs->Supprimer(KTranslateurProfilServeur);
    return 0;
  }
  TypeServeurDonnees L;
  LTable.InitialiserArticle(L);
  L.NomSysteme = AProfil.Nom;
  L.NomPublie = AProfil.Nom;
  L.ParametresPublication.PortTcpEcoute = PortDepuisTexte(AProfil.PortTcpEcoute);
  L.ParametresPublication.NomMachineLocal = AProfil.PosteHote;
  // Only the GUID index may refuse a draw; the draws are bounded so that a refusal that a
  // new GUID cannot cure never hangs the reading.
  const THookXi* LIndexGUID = LTable.IndexGUID();
  bool LAccepte = false;
  for (int32_t I = 0; I < KTiragesGUIDMax && !LAccepte; ++I) {
    L.GUID = TVXFactoryGUID::CreateGUID();
    const std::vector<THookXi*> LRefus = LTable.HooksRefusantCreation(&L);
    if (LRefus.empty()) LAccepte = true;
    else if (LRefus.size() != 1 || LRefus.front() != LIndexGUID) return 0;
  }
  if (!LAccepte) return 0;
  try {
    return LTable.IdentDeNumero(LTable.Ajouter(L));
  } catch (const Exception&) {
    return 0;
  }
}

// ---- the count checks streamed to the console

void EcrireControlesServeurs(TZudXiBaseUtilisateurs& AServeursDonnees, TZudXiBaseUtilisateurs& AServeursSecondaires,
                             IFormatter& AFormateur) {
  AServeursDonnees.EcrireControleNombreArticles(AFormateur);
  AServeursSecondaires.EcrireControleNombreArticles(AFormateur);
}

void LireControlesServeurs(TZudXiBaseUtilisateurs& AServeursDonnees, TZudXiBaseUtilisateurs& AServeursSecondaires,
                           IFormatter& AFormateur) {
  AServeursDonnees.LireControleNombreArticles(AFormateur);
  AServeursSecondaires.LireControleNombreArticles(AFormateur);
}

// ---- instanciers

TZudXi* TInstanciateurServeurDonnees::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {{KVersionPortsNumeriques, ClasseZudXi<TZudServeurDonneesAvant_8_0_3>()}},
                            ClasseZudXi<TZudServeurDonnees>(), &TXiServeurDonnees::ClasseStatique(), "ServeurDonnees", {},
                            ATaille, ACache);
}

TZudXi* TInstanciateurServeurSecondaire::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {{KVersionPortsNumeriques, ClasseZudXi<TZudServeurSecondaireAvant_8_0_3>()}},
                            ClasseZudXi<TZudServeurSecondaire>(), &TXiServeurSecondaire::ClasseStatique(),
                            "ServeurSecondaire", {}, ATaille, ACache);
}

TZudXi* TInstanciateurUtilisateurServeurDonnees::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudUtilisateurServeurDonnees>(),
                            &TXiUtilisateurServeurDonnees::ClasseStatique(), "UTILISATEURSERVEURDONNEES", {}, ATaille,
                            ACache);
}

TZudXi* TInstanciateurProfilServeur::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  if (!(A.VersionBase() < TypeVersion::Create({4}))) return nullptr;
  TZudXi* L = A.EnregistrerTable(ClasseZudXi<TZudProfilServeurAvant_4_0_0>(), nullptr, "ProfilServeur", {}, ATaille,
                                 ACache, false);
  if (A.Convertisseurs() && !A.Convertisseurs()->ContainsKey(KTranslateurProfilServeur))
    A.Convertisseurs()->AjouterTranslateurCardinal(KTranslateurProfilServeur);
  return L;
}

TZudXi* TInstanciateurModeleServeurDonnees::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudModeleServeurDonnees>(), &TXiModeleServeurDonnees::ClasseStatique(),
                            "ModeleServeurDonnees", {4}, ATaille, ACache);
}

}  // namespace qv
