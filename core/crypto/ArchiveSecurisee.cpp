#include "core/crypto/ArchiveSecurisee.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/base/ErreurSysteme.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "core/crypto/Empreintes.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {

namespace {

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

constexpr std::string_view KInvalide = "Archive sécurisée invalide";
constexpr std::string_view KMarqueBloc = "BLOC";

TypeEmpreinteSha256 Sha256Fichier(const std::string& ANom) {
  std::ifstream LFichier(ANom, std::ios::binary);
  if (!LFichier) throw EReadError(FormaterMessageDerniereErreurSysteme(KFormatErreurSysteme, ANom));
  return CalculerSha256Flux(LFichier);
}

class TFichierTemporaireArchiveEnClair
    : public TAvecInterfaces<TObjetInterfacable, IFichierTemporaireArchiveEnClair> {
public:
  explicit TFichierTemporaireArchiveEnClair(std::string ANom) : TAvecInterfaces(true), FNom(std::move(ANom)) {}
  ~TFichierTemporaireArchiveEnClair() override { unlink(FNom.c_str()); }
  std::string GetNomFichier() override { return FNom; }

private:
  std::string FNom;
};

TRef<IFichierTemporaireArchiveEnClair> DechiffrerVers(const std::string& AChiffree, const std::string& ANom,
                                                       const TRef<IGestionChiffrementRSACertificat>& AGestion,
                                                       TypeProduitsVexorSystemes AProduits) {
  TDechiffrementArchive(AGestion, AProduits).Dechiffrer(AChiffree, ANom);
  return TRef<IFichierTemporaireArchiveEnClair>(Creer<TFichierTemporaireArchiveEnClair>(ANom));
}

}  // namespace

std::string NouveauNomGuid() { return TGUID::Nouveau().EnChaine(); }

TChiffrementArchive::TChiffrementArchive(TRef<IGestionChiffrementRSACertificat> AGestion,
                                         TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
                                         int32_t ATailleBlocChiffrement, TypeProduitVexorSystemes AProduitEcrivain,
                                         bool AForcerFichierTemporaireMemeRepArchiveEnClair)
    : FFournisseurFichierTemporaire(std::move(AFournisseurFichierTemporaire)),
      FGestionChiffrementRSACertificat(std::move(AGestion)),
      FTailleBlocChiffrement(ATailleBlocChiffrement),
      FProduitEcrivain(AProduitEcrivain),
      FForcerFichierTemporaireMemeRepArchiveEnClair(AForcerFichierTemporaireMemeRepArchiveEnClair) {
  if (FTailleBlocChiffrement <= 0) throw EArgumentInvalide("Taille de bloc invalide");
}

void TChiffrementArchive::ChiffrerDansStream(const std::string& AFichierArchiveEnClair, const std::string& ACarteIdentite,
                                             TFlux& AFluxArchiveChiffree, bool AForcerCertificatRessource) {
  // The vector lies in the wrapped block, so a fresh one per archive costs one wrapping.
  const TypeOctets LBloc = NouveauBlocCle();
  FChiffreur = ChiffreurDeBlocCle(LBloc);
  std::memcpy(&FCacheCleAES.CleAES, LBloc.data(), 16);
  std::memcpy(&FCacheCleAES.VecteurInitialisation, LBloc.data() + 16, 16);
  FCacheCleAES.CleChiffree =
      FGestionChiffrementRSACertificat->Chiffrer(LBloc, AForcerCertificatRessource, FCacheCleAES.EmpreinteSha1CertificatUtilise);

  TFluxFichier LClair(AFichierArchiveEnClair, TypeModeFluxFichier::Lecture);
  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFluxArchiveChiffree, false)};
  F->EcrireCardinal(KMagiqueArchiveSecurisee);
  F->EcrireInteger(1);
  F->EcrireInteger(1);
  F->EcrireInteger(static_cast<int32_t>(FProduitEcrivain));
  F->EcrireString(ACarteIdentite);
  F->EcrireString(EmpreinteSha1EnChaine(FCacheCleAES.EmpreinteSha1CertificatUtilise));
  F->EcrireBytes(FCacheCleAES.CleChiffree);
  F->EcrireString(EmpreinteSha256EnChaine(Sha256Fichier(AFichierArchiveEnClair)));
  TypeOctets LTampon(static_cast<size_t>(FTailleBlocChiffrement));
  for (;;) {
    int64_t LLu = 0;
    while (LLu < FTailleBlocChiffrement) {
      const int64_t N = LClair.Lire(LTampon.data() + LLu, FTailleBlocChiffrement - LLu);
      if (N <= 0) break;
      LLu += N;
    }
    if (LLu == 0) break;
    F->EcrireString(std::string(KMarqueBloc));
    F->EcrireBytes(FChiffreur->Chiffrer(LTampon.data(), static_cast<int32_t>(LLu)));
    if (LLu < FTailleBlocChiffrement) break;
  }
  F->EcrireCardinal(KFinArchiveSecurisee);
}

void TChiffrementArchive::Chiffrer(const std::string& AFichierArchiveEnClair, const std::string& ACarteIdentite,
                                   const std::string& AFichierArchiveChiffree, bool AForcerCertificatRessource) {
  std::string LTemporaire;
  if (FForcerFichierTemporaireMemeRepArchiveEnClair || !FFournisseurFichierTemporaire) {
    const size_t LBarre = AFichierArchiveEnClair.rfind('/');
    LTemporaire = (LBarre == std::string::npos ? std::string(".") : AFichierArchiveEnClair.substr(0, LBarre)) + "/" +
                  NouveauNomGuid();
  } else {
    LTemporaire = FFournisseurFichierTemporaire->NomFichierTemporaire("");
  }
  struct TEffacer {
    std::string N;
    ~TEffacer() { unlink(N.c_str()); }
  } LEffacer{LTemporaire};
  {
    TFluxFichier LSortie(LTemporaire, TypeModeFluxFichier::Creer);
    ChiffrerDansStream(AFichierArchiveEnClair, ACarteIdentite, LSortie, AForcerCertificatRessource);
  }
  // A rename when both are on one file system, else a copy beside the target then a rename.
  if (rename(LTemporaire.c_str(), AFichierArchiveChiffree.c_str()) == 0) return;
  const int LErreur = errno;
  std::error_code LCode;
  const std::string LCopie = AFichierArchiveChiffree + ".tmp";
  bool LOk = LErreur == EXDEV;
  if (LOk) {
    std::ifstream LSource(LTemporaire, std::ios::binary);
    std::ofstream LCible(LCopie, std::ios::binary | std::ios::trunc);
    LCible << LSource.rdbuf();
    LCible.flush();
    LOk = LSource && LCible && rename(LCopie.c_str(), AFichierArchiveChiffree.c_str()) == 0;
  }
  if (!LOk) {
    const uint32_t LCodeErreur = static_cast<uint32_t>(LErreur == EXDEV ? errno : LErreur);
    unlink(LCopie.c_str());
    throw Exception(Formater("Impossible de copier %s vers %s (%s)",
                             {LTemporaire, AFichierArchiveChiffree,
                              FormaterMessageErreurSysteme(KFormatErreurSysteme, LCodeErreur, "CopyFile")}));
  }
}

TDechiffrementArchive::TDechiffrementArchive(TRef<IGestionChiffrementRSACertificat> AGestion,
                                             TypeProduitsVexorSystemes AProduitsAcceptes)
    : FGestionChiffrementRSACertificat(std::move(AGestion)), FProduitsAcceptes(AProduitsAcceptes) {}

std::string TDechiffrementArchive::LireEntete(IFormatter& F) {
  if (F.LireCardinal() != KMagiqueArchiveSecurisee) throw Exception(std::string(KInvalide));
  const int32_t LMajeure = F.LireInteger();
  const int32_t LMineure = F.LireInteger();
  if (LMajeure != 1 || (LMineure != 0 && LMineure != 1))
    throw Exception(Formater("Format archive sécurisée inconnu : %d.%d", {LMajeure, LMineure}));
  if (LMineure > 0) {
    const int32_t LOrdinal = F.LireInteger();
    if (LOrdinal < 0 || LOrdinal > static_cast<int32_t>(PVX_CONSOLEHEBKRT)) throw ERangeError("Erreur de lecture du flux");
    const auto LProduit = static_cast<TypeProduitVexorSystemes>(LOrdinal);
    if (!FProduitsAcceptes.Contient(LProduit))
      throw Exception(Formater("Ce produit ne prend pas en charge des archives sécurisées provenant du produit %s",
                               {NomProduitDeCode(LProduit)}));
  }
  return F.LireString();
}

std::string TDechiffrementArchive::LireCarteIdentite(const std::string& AFichierArchiveChiffree) {
  TFluxFichier LFlux(AFichierArchiveChiffree, TypeModeFluxFichier::Lecture);
  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  return LireEntete(*F);
}

void TDechiffrementArchive::Dechiffrer(const std::string& AFichierArchiveChiffree,
                                       const std::string& AFichierArchiveDechiffree) {
  TFluxFichier LFlux(AFichierArchiveChiffree, TypeModeFluxFichier::Lecture);
  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  LireEntete(*F);
  const TypeEmpreinteSha1 LEmpreinte = ChaineEnEmpreinteSha1(F->LireString());
  const TypeOctets LCleChiffree = F->LireBytes();
  if (!FGestionChiffrementRSACertificat) throw Exception("Certificat manquant");
  TRef<IChiffreur> LChiffreur;
  try {
    LChiffreur = ChiffreurDeBlocCle(FGestionChiffrementRSACertificat->Dechiffrer(LCleChiffree, LEmpreinte));
  } catch (const EExceptionChiffrement&) {
    throw;
  } catch (const Exception& E) {
    if (std::string_view(E.what()) == "Erreur de déchiffrement") throw Exception(std::string(KInvalide));
    throw;
  }
  const TypeEmpreinteSha256 LAttendue = ChaineEnEmpreinteSha256(F->LireString());

  const std::string LPartiel = AFichierArchiveDechiffree + ".tmp";
  struct TEffacer {
    std::string N;
    ~TEffacer() { unlink(N.c_str()); }
  } LEffacer{LPartiel};
  {
    TFluxFichier LSortie(LPartiel, TypeModeFluxFichier::Creer);
    while (F->TesterString(KMarqueBloc)) {
      const TypeOctets LChiffre = F->LireBytes();
      const TypeOctets LClair = LChiffreur->Dechiffrer(LChiffre.data(), static_cast<int32_t>(LChiffre.size()));
      if (LSortie.Ecrire(LClair.data(), static_cast<int64_t>(LClair.size())) != static_cast<int64_t>(LClair.size()))
        throw EWriteError(FormaterMessageDerniereErreurSysteme(KFormatErreurSysteme, "write"));
    }
    if (F->LireCardinal() != KFinArchiveSecurisee) throw Exception(std::string(KInvalide));
  }
  if (Sha256Fichier(LPartiel) != LAttendue) throw Exception(std::string(KInvalide));
  if (rename(LPartiel.c_str(), AFichierArchiveDechiffree.c_str()) != 0)
    throw EWriteError(FormaterMessageDerniereErreurSysteme(KFormatErreurSysteme, "rename"));
}

TRef<IFichierTemporaireArchiveEnClair> DechiffrerArchiveEnFichierTemporaire(
    const std::string& AFichierArchiveChiffree, const TRef<IFournisseurFichierTemporaireApplicatif>& AFournisseur,
    const TRef<IGestionChiffrementRSACertificat>& AGestion, TypeProduitsVexorSystemes AProduitsAcceptes) {
  return DechiffrerVers(AFichierArchiveChiffree, AFournisseur->NomFichierTemporaire(".zip"), AGestion, AProduitsAcceptes);
}

TRef<IFichierTemporaireArchiveEnClair> DechiffrerArchiveDansRepertoire(
    const std::string& AFichierArchiveChiffree, const std::string& ARepertoire,
    const TRef<IGestionChiffrementRSACertificat>& AGestion, TypeProduitsVexorSystemes AProduitsAcceptes) {
  return DechiffrerVers(AFichierArchiveChiffree, ARepertoire + "/" + NouveauNomGuid() + ".zip", AGestion,
                        AProduitsAcceptes);
}

std::string LireCarteIdentiteArchive(const std::string& AFichierArchiveChiffree,
                                     TypeProduitsVexorSystemes AProduitsAcceptes) {
  try {
    return TDechiffrementArchive(nullptr, AProduitsAcceptes).LireCarteIdentite(AFichierArchiveChiffree);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qv
