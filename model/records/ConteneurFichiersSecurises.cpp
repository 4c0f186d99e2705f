#include "model/records/ConteneurFichiersSecurises.h"

#include <chrono>

#include "core/base/Formater.h"
#include "core/crypto/Empreintes.h"
#include "core/crypto/Zlib.h"

namespace qv {

namespace {

const std::string KCheminVersion = "/Entete/@VersionConteneur";
const std::string KCheminEmpreinte = "/Entete/@EmpreinteCertificat";
const std::string KCheminCle = "/Entete/@CleAESChiffrees";
constexpr int32_t KVersionConteneur = 1;

std::string CheminCompresse(const std::string& ACheminComplet) { return ACheminComplet + "/@compresse"; }

bool CreeSiVide(TypeModeMft AMode) { return AMode == TypeModeMft::mftAutonome || AMode == TypeModeMft::mftServeur; }

// Holds the store's write interdiction of the calling thread for a scope.
class TInterdictionEcriture {
public:
  explicit TInterdictionEcriture(TMonoFichierTransactionnel& AMonoFichier) : FMonoFichier(AMonoFichier) {
    FMonoFichier.InterdireEcriture(true);
  }
  ~TInterdictionEcriture() { FMonoFichier.AutoriserEcriture(); }
  TInterdictionEcriture(const TInterdictionEcriture&) = delete;
  TInterdictionEcriture& operator=(const TInterdictionEcriture&) = delete;

private:
  TMonoFichierTransactionnel& FMonoFichier;
};

}  // namespace

TConteneurFichiersSecurises::TConteneurFichiersSecurises(
    const std::string& ANomFichierComplet, TRef<IGestionChiffrementRSACertificat> AGestionChiffrementRSACertificat,
    bool AForcerCertificatRessource, bool ARechiffrerInfosChiffrement, TypeModeMft AMode, int64_t AMaxTailleBuffer,
    int32_t ADelaiDechargement)
    : FGestionChiffrementRSACertificat(std::move(AGestionChiffrementRSACertificat)),
      FForcerCertificatRessource(AForcerCertificatRessource),
      FRechiffrerInfosChiffrement(ARechiffrerInfosChiffrement),
      FModeMonoFichier(AMode),
      FMaxTailleBuffer(AMaxTailleBuffer) {
  if (!FGestionChiffrementRSACertificat) throw EArgumentInvalide("Certificat manquant");
  FMonoFichier = std::make_unique<TMonoFichierTransactionnel>(AMode, PrefixePartage(ANomFichierComplet),
                                                              ANomFichierComplet, ADelaiDechargement);
  Ouvrir();
}

TConteneurFichiersSecurises::~TConteneurFichiersSecurises() = default;

std::string TConteneurFichiersSecurises::PrefixePartage(const std::string& ANomFichierComplet) {
  return "Global\\VexorSystemes/MFT/" + std::string("/") + EmpreinteMd5EnChaine(CalculerMd5Chaine(ANomFichierComplet));
}

void TConteneurFichiersSecurises::Ouvrir() {
  TInterdictionEcriture LInterdiction(*FMonoFichier);
  const bool LTransaction = CreeSiVide(FModeMonoFichier);
  try {
    if (LTransaction && FMonoFichier->EstVide()) {
      FMonoFichier->SetValeur<int32_t>(KCheminVersion, KVersionConteneur);
      FBlocCle = NouveauBlocCle();
      FChiffreur = ChiffreurDeBlocCle(FBlocCle);
      EcrireInfosChiffrement();
    } else {
      int32_t LVersion = 0;
      if (!FMonoFichier->TryGetValeur<int32_t>(KCheminVersion, LVersion) || LVersion != KVersionConteneur)
        throw Exception("Version du conteneur de fichiers incorrect.");
      LireInfosChiffrement();
    }
    if (LTransaction) FMonoFichier->Commit();
  } catch (...) {
    if (LTransaction) FMonoFichier->Rollback();
    throw;
  }
}

void TConteneurFichiersSecurises::EcrireInfosChiffrement() {
  TypeEmpreinteSha1 LEmpreinte;
  const TypeOctets LCleChiffree = FGestionChiffrementRSACertificat->Chiffrer(FBlocCle, FForcerCertificatRessource, LEmpreinte);
  FMonoFichier->SetValeur<std::string>(KCheminEmpreinte, EmpreinteSha1EnChaine(LEmpreinte));
  FMonoFichier->SetValeur<TypeOctetsSfv>(KCheminCle, LCleChiffree);
}

void TConteneurFichiersSecurises::LireInfosChiffrement() {
  const TypeEmpreinteSha1 LEmpreinte = ChaineEnEmpreinteSha1(FMonoFichier->GetValeur<std::string>(KCheminEmpreinte));
  const TypeOctets LCleChiffree = FMonoFichier->GetValeur<TypeOctetsSfv>(KCheminCle);
  TypeOctets LBloc = FGestionChiffrementRSACertificat->Dechiffrer(LCleChiffree, LEmpreinte);
  try {
    FChiffreur = ChiffreurDeBlocCle(LBloc);
  } catch (const Exception&) {
    throw Exception("Archive sécurisée invalide");
  }
  FBlocCle.assign(LBloc.begin(), LBloc.begin() + static_cast<std::ptrdiff_t>(KTailleBlocCle));
  if (FRechiffrerInfosChiffrement &&
      !FGestionChiffrementRSACertificat->EstCertificatUtilise(LEmpreinte, FForcerCertificatRessource, false))
    EcrireInfosChiffrement();
}

void TConteneurFichiersSecurises::AjouterFichier(const TypeOctets& ADonnees, const std::string& ACheminComplet,
                                                 TypeOptionsConteneurFichiersSecurises AOptions) {
  TInterdictionEcriture LInterdiction(*FMonoFichier);
  FCumulTaille = 0;
  try {
    AjouterFichierSansGestionTransaction(ADonnees, ACheminComplet, AOptions);
  } catch (...) {
    FMonoFichier->Rollback();
    throw;
  }
  FMonoFichier->Commit();
}

void TConteneurFichiersSecurises::AjouterFichierSansGestionTransaction(const TypeOctets& ADonnees,
                                                                       const std::string& ACheminComplet,
                                                                       TypeOptionsConteneurFichiersSecurises AOptions) {
  if (FMaxTailleBuffer > 0 && FCumulTaille >= FMaxTailleBuffer) {
    FMonoFichier->Commit();
    // Committed changes of that mode are persisted elsewhere: there is nothing to wait for.
    if (FModeMonoFichier != TypeModeMft::mftCommitsAPart) {
      // The caller's interdiction is lent to the persistence thread, and is held again
      // whatever happens so that the caller's own release stays balanced.
      FMonoFichier->AutoriserEcriture();
      try {
        FMonoFichier->AttendreThreadPersistance();
      } catch (...) {
        FMonoFichier->InterdireEcriture(true);
        throw;
      }
      FMonoFichier->InterdireEcriture(true);
    }
    FCumulTaille = 0;
  }
  const bool LCompresser = AOptions.Contient(OFS_Compresser);
  if (AOptions.Contient(OFS_EchouerSiExiste) && FichierExiste(ACheminComplet, false))
    throw Exception(Formater("Le fichier %s existe déjà", {ACheminComplet}));
  const TypeOctets LChiffre = LCompresser ? FChiffreur->Chiffrer(CompresserZlib(ADonnees.data(), ADonnees.size()))
                                          : FChiffreur->Chiffrer(ADonnees);
  FMonoFichier->SetValeur<TypeOctetsSfv>(ACheminComplet, LChiffre);
  FCumulTaille += static_cast<int64_t>(LChiffre.size());
  if (LCompresser) FMonoFichier->SetValeur<bool>(CheminCompresse(ACheminComplet), true);
  else FMonoFichier->SupprimerValeur(CheminCompresse(ACheminComplet));
}

TypeOctets TConteneurFichiersSecurises::RecupererFichier(const std::string& ACheminComplet) {
  TInterdictionEcriture LInterdiction(*FMonoFichier);
  const auto LDebut = std::chrono::steady_clock::now();
  struct TCumul {
    int64_t& Total;
    std::chrono::steady_clock::time_point Debut;
    ~TCumul() { Total += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - Debut).count(); }
  } LCumul{FDureeGetContenuNs, LDebut};
  TypeOctets LClair = FChiffreur->Dechiffrer(FMonoFichier->GetValeur<TypeOctetsSfv>(ACheminComplet));
  bool LCompresse = false;
  if (!FMonoFichier->TryGetValeur<bool>(CheminCompresse(ACheminComplet), LCompresse)) return LClair;
  return DecompresserZlib(LClair.data(), LClair.size(), KTailleMaxFichierConteneur);
}

bool TConteneurFichiersSecurises::FichierExiste(const std::string& ACheminComplet, bool AGarderEnCache) {
  TInterdictionEcriture LInterdiction(*FMonoFichier);
  TypeInfoFichierSfv LInfo;
  return FMonoFichier->TryGetInfoFichier(ACheminComplet, LInfo, AGarderEnCache);
}

void TConteneurFichiersSecurises::AttendreThreadPersistance() { FMonoFichier->AttendreThreadPersistance(); }

}  // namespace qv
