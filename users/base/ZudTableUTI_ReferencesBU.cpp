#include "users/base/ZudTableUTI_ReferencesBU.h"

#include "core/base/Formater.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// The tables of the users base exist in files from this version on.
constexpr std::initializer_list<uint32_t> KApparitionReferencesBU = {6, 0, 0, 0};
constexpr const char* KMessageGenreInexistant = "Article %s inexistant pour le genre";

template <class TZud>
TZudXi* InstancierSimple(TZurUriz& AZurUriz, TClassXiCS AClasseTable, const std::string& ANom,
                         std::initializer_list<uint32_t> AApparition, int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  return InstancierTableUTI(AZurUriz, {}, ClasseZudXi<TZud>(), AClasseTable, ANom, AApparition, ATailleMoyenne,
                            ACacheServeurOptimise);
}

}  // namespace

void TZudFamilleBU::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudFamilleBU& AZud, TypeFamilleBU& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.Nom = AZud.Nom;
  AArticle.GenresFamilles = EnsembleLu(AErreurs, AZud.GenresFamilles, TypeGenresFamillesBU{}, "GenresFamilles");
}

void TZudFamilleBU::ArticleVersZud(TRef<IResultat>&, const TypeFamilleBU& AArticle, TypeZudFamilleBU& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GUID = AArticle.GUID;
  AZud.Nom = AArticle.Nom;
  AZud.GenresFamilles = OctetEnsemble(AArticle.GenresFamilles);
}

void TZudSousFamilleBU::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudSousFamilleBU& AZud,
                                       TypeSousFamilleBU& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GUID = AZud.GUID;
  AArticle.Nom = AZud.Nom;
  AArticle.NumeroFamille = NumeroDepuisIdent(AErreurs, BaseUTI().Familles(), AZud.IdentFamille, false);
}

void TZudSousFamilleBU::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeSousFamilleBU& AArticle,
                                       TypeZudSousFamilleBU& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GUID = AArticle.GUID;
  AZud.Nom = AArticle.Nom;
  AZud.IdentFamille = IdentDepuisNumero(AErreurs, BaseUTI().Familles(), AArticle.NumeroFamille, false);
}

void TZudRelationFamilleBU::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudRelationFamilleBU& AZud,
                                           TypeRelationFamilleBU& AArticle) {
  AArticle.Ident = AZud.Ident;
  if (TXiClientServeur_* LTable = TableDuGenre(InfoType<TypeGenreFamilleBU>(), AZud.GenreElement)) {
    AArticle.GenreElement = static_cast<TypeGenreFamilleBU>(AZud.GenreElement);
    AArticle.NumeroElement = NumeroDepuisIdent(AErreurs, LTable, AZud.IdentElement, false);
  } else {
    AArticle.NumeroElement = 0;
    ErreurConversion(AErreurs, Formater(KMessageGenreInexistant, {"FamilleBU"}));
  }
  AArticle.NumeroFamille = NumeroDepuisIdent(AErreurs, BaseUTI().Familles(), AZud.IdentFamille, false);
  AArticle.NumeroSousFamille = NumeroDepuisIdent(AErreurs, BaseUTI().SousFamilles(), AZud.IdentSousFamille, false);
}

void TZudRelationFamilleBU::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeRelationFamilleBU& AArticle,
                                           TypeZudRelationFamilleBU& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GenreElement = AArticle.GenreElement;
  if (TXiClientServeur_* LTable = TableDuGenre(InfoType<TypeGenreFamilleBU>(), AArticle.GenreElement))
    AZud.IdentElement = IdentDepuisNumero(AErreurs, LTable, AArticle.NumeroElement, false);
  else
    ErreurConversionSerialisation(AErreurs, Formater(KMessageGenreInexistant, {"FamilleBU"}));
  AZud.IdentFamille = IdentDepuisNumero(AErreurs, BaseUTI().Familles(), AArticle.NumeroFamille, false);
  AZud.IdentSousFamille = IdentDepuisNumero(AErreurs, BaseUTI().SousFamilles(), AArticle.NumeroSousFamille, false);
}

void TZudIdSourceIdentifiant::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudIdSourceIdentifiant& AZud,
                                             TypeIdSourceIdentifiant& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), AZud.IdentUtilisateur, false);
  AArticle.SourceIdentifiant = OrdinalLu(AErreurs, AZud.SourceIdentifiant, SI_WsFed, "SourceIdentifiant");
  AArticle.Identifiant = AZud.Identifiant;
}

void TZudIdSourceIdentifiant::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeIdSourceIdentifiant& AArticle,
                                             TypeZudIdSourceIdentifiant& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.IdentUtilisateur = IdentDepuisNumero(AErreurs, BaseUTI().Utilisateurs(), AArticle.NumeroUtilisateur, false);
  AZud.SourceIdentifiant = AArticle.SourceIdentifiant;
  AZud.Identifiant = AArticle.Identifiant;
}

void TZudSourceConnexionConnue::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudSourceConnexionConnue& AZud,
                                               TypeSourceConnexionConnue& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), AZud.IdentUtilisateur, false);
  AArticle.Genre = OrdinalLu(AErreurs, AZud.Genre, GSC_ClientLourd, "Genre");
  AArticle.IdentifiantSysteme = RechiffrerChaine(AZud.IdentifiantSysteme);
  AArticle.LibelleSysteme = RechiffrerChaine(AZud.LibelleSysteme);
  AArticle.LibelleSaisi = RechiffrerChaine(AZud.LibelleSaisi);
  AArticle.DatePremiereConnexion = AZud.DatePremiereConnexion;
  AArticle.DateDerniereConnexion = AZud.DateDerniereConnexion;
}

void TZudSourceConnexionConnue::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeSourceConnexionConnue& AArticle,
                                               TypeZudSourceConnexionConnue& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.IdentUtilisateur = IdentDepuisNumero(AErreurs, BaseUTI().Utilisateurs(), AArticle.NumeroUtilisateur, false);
  AZud.Genre = AArticle.Genre;
  AZud.IdentifiantSysteme.DepuisChaineChiffree(AArticle.IdentifiantSysteme);
  AZud.LibelleSysteme.DepuisChaineChiffree(AArticle.LibelleSysteme);
  AZud.LibelleSaisi.DepuisChaineChiffree(AArticle.LibelleSaisi);
  AZud.DatePremiereConnexion = AArticle.DatePremiereConnexion;
  AZud.DateDerniereConnexion = AArticle.DateDerniereConnexion;
}

TZudXi* TInstanciateurFamilleBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudFamilleBU>(A, &TXiFamilleBU::ClasseStatique(), "FAMILLEBU", KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurSousFamilleBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudSousFamilleBU>(A, &TXiSousFamilleBU::ClasseStatique(), "SOUSFAMILLEBU",
                                             KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurRelationFamilleBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudRelationFamilleBU>(A, &TXiRelationFamilleBU::ClasseStatique(), "RELATIONFAMILLEBU",
                                                 KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurPaysBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudPaysBU>(A, &TXiPaysBU::ClasseStatique(), "PAYSBU", KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurRegionBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudRegionBU>(A, &TXiRegionBU::ClasseStatique(), "REGIONBU", KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurVilleBU::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudVilleBU>(A, &TXiVilleBU::ClasseStatique(), "VILLEBU", KApparitionReferencesBU, ATaille, ACache);
}
TZudXi* TInstanciateurIdSourceIdentifiant::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudIdSourceIdentifiant>(A, &TXiIdSourceIdentifiant::ClasseStatique(), "IdSourceIdentifiant",
                                                   {}, ATaille, ACache);
}
TZudXi* TInstanciateurSourceConnexionConnue::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierSimple<TZudSourceConnexionConnue>(A, &TXiSourceConnexionConnue::ClasseStatique(),
                                                     "SOURCECONNEXIONCONNUE", {}, ATaille, ACache);
}

}  // namespace qv
