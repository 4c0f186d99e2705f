#include "model/basefiles/InfosFlux.h"

#include "core/base/Exceptions.h"
#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

namespace {

void EcrireNoms(IFormatter& F, const std::vector<std::string>& ANoms) {
  F.EcrireInteger(static_cast<int32_t>(ANoms.size()));
  for (const std::string& L : ANoms) F.EcrireString(L);
}

// Each name takes at least its 4-byte length: a count the bytes cannot hold is refused.
std::vector<std::string> LireNoms(IFormatter& F) {
  const int32_t N = F.LireInteger();
  if (N < 0 || N > F.GetStream().Restant() / 4) throw EReadError("Nombre de noms invalide");
  std::vector<std::string> L(static_cast<size_t>(N));
  for (std::string& S : L) S = F.LireString();
  return L;
}

template <class E>
E LireEnumeration(IFormatter& F) {
  const int32_t L = F.LireInteger();
  if (L < 0 || L >= static_cast<int32_t>(boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value))
    throw EReadError("Valeur d'énumération invalide");
  return static_cast<E>(L);
}

template <class E>
void EcrireEnumeration(IFormatter& F, E AValeur) {
  F.EcrireInteger(static_cast<int32_t>(AValeur));
}

}  // namespace

void TInfosFlux::Serialiser(IFormatter& F, TypeClasseFormatSerialisation) { F.EcrireBoolean(FFluxBrut); }
void TInfosFlux::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) { FFluxBrut = F.LireBoolean(); }

void TInfosProductionFluxZurUriz::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireGuid(FIdentifiant);
  F.EcrireBytes(FEmpreintesClient);
  EcrireNoms(F, FZudDonneesAFiltrer);
}

void TInfosProductionFluxZurUriz::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FIdentifiant = F.LireGuid();
  FEmpreintesClient = F.LireBytes();
  FZudDonneesAFiltrer = LireNoms(F);
}

void TInfosFluxZurUrizProduit::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireString(FNomFichier);
  F.EcrireBoolean(FPartiel);
}

void TInfosFluxZurUrizProduit::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FNomFichier = F.LireString();
  FPartiel = F.LireBoolean();
}

void TInfosExploitationFluxZurUriz::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  EcrireNoms(F, FListeNoms);
  F.EcrireBoolean(FAvecFichiersExternes);
  F.EcrireBoolean(FDeconnecterClients);
  F.EcrireBoolean(FEnregistrerSous);
  F.EcrireString(FNomFichier);
}

void TInfosExploitationFluxZurUriz::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FListeNoms = LireNoms(F);
  FAvecFichiersExternes = F.LireBoolean();
  FDeconnecterClients = F.LireBoolean();
  FEnregistrerSous = F.LireBoolean();
  FNomFichier = F.LireString();
}

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireString(FNomFichier);
  EcrireEnumeration(F, FGenreBaseDemandee);
  F.EcrireBoolean(FFichierEntier);
  F.EcrireBoolean(FSansSignalement);
}

void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FNomFichier = F.LireString();
  FGenreBaseDemandee = LireEnumeration<TypeGenreBaseDemandee>(F);
  FFichierEntier = F.LireBoolean();
  FSansSignalement = F.LireBoolean();
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireString(FNomFichierBase);
  F.EcrireString(FDateFichier);
  F.EcrireString(FCheminArchive);
}

void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FNomFichierBase = F.LireString();
  FDateFichier = F.LireString();
  FCheminArchive = F.LireString();
}

void TInfosFluxArchiveBase::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireCardinal(TMethodesFichiersAnnexesArchives::EnsembleEnCardinal(FFichiersAnnexes));
  F.EcrireBoolean(FViaFichierTemporaire);
}

void TInfosFluxArchiveBase::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FFichiersAnnexes = TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(F.LireCardinal());
  FViaFichierTemporaire = F.LireBoolean();
}

void TInfosFluxZipPreparationAnneeSuivante::Serialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Serialiser(F, A);
  F.EcrireBoolean(FViaFichierTemporaire);
}

void TInfosFluxZipPreparationAnneeSuivante::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation A) {
  TInfosFlux::Deserialiser(F, A);
  FViaFichierTemporaire = F.LireBoolean();
}

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  F.EcrireByte(FGenreUtilisateur);
  F.EcrireCardinal(FIdentUtilisateur);
  EcrireEnumeration(F, FGenreClient);
  EcrireEnumeration(F, FGenreBaseDemandee);
  F.EcrireString(FNomBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  FGenreUtilisateur = F.LireByte();
  FIdentUtilisateur = F.LireCardinal();
  FGenreClient = LireEnumeration<TypeProduitVexorSystemes>(F);
  FGenreBaseDemandee = LireEnumeration<TypeGenreBaseDemandee>(F);
  FNomBase = F.LireString();
}

QV_DECLARER_CLASSES_SERIALISABLES(TInfosFlux, TInfosProductionFluxZurUriz, TInfosFluxZurUrizProduit,
                                  TInfosExploitationFluxZurUriz, TInfosProductionFluxBaseArchivee,
                                  TInfosFluxBaseArchiveProduit, TInfosFluxArchiveBase,
                                  TInfosFluxZipPreparationAnneeSuivante, TInfosFluxParametresUtilisateur);

}  // namespace qv
