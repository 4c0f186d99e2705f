#include "core/crypto/GestionChiffrementRSACertificat.h"

#include <cstring>

#include "core/crypto/Empreintes.h"
#include "core/crypto/ParametresCertificats.h"

namespace qv {

TypeOctets NouveauBlocCle(const TypeOctets* ACle) {
  TypeOctets LBloc(KTailleBlocCle);
  if (ACle) {
    if (ACle->size() != 16) throw EArgumentInvalide("Clé AES de taille incorrecte");
    std::memcpy(LBloc.data(), ACle->data(), 16);
  } else {
    GenererOctetsAleatoires(LBloc.data(), 16);
  }
  GenererOctetsAleatoires(LBloc.data() + 16, 16);
  const TypeEmpreinteMd5 LMd5 = CalculerMd5(LBloc.data(), 32);
  std::memcpy(LBloc.data() + 32, &LMd5, 16);
  return LBloc;
}

TRef<IChiffreur> ChiffreurDeBlocCle(const TypeOctets& ABloc) {
  if (ABloc.size() < KTailleBlocCle) throw Exception("Erreur de déchiffrement");
  const TypeEmpreinteMd5 LMd5 = CalculerMd5(ABloc.data(), 32);
  if (std::memcmp(&LMd5, ABloc.data() + 32, 16) != 0) throw Exception("Erreur de déchiffrement");
  // The key bytes themselves (CreateDepuisOctets would take their MD5).
  TGUID LCle;
  std::memcpy(&LCle, ABloc.data(), sizeof(LCle));
  TRef<IChiffreur> LChiffreur = TChiffreurAES128::CreateDepuisCle(LCle, KModeCBC);
  LChiffreur->SetIV(TypeOctets(ABloc.begin() + 16, ABloc.begin() + 32));
  return LChiffreur;
}

TGestionChiffrementRSACertificatServeur::TGestionChiffrementRSACertificatServeur(
    TRef<IPersistanceEmpreinteCertificats> APersistance, bool AUtiliserCertificats, bool AMagasinMachine)
    : TAvecInterfaces(true),
      FPersistanceEmpreintes(std::move(APersistance)),
      FMagasinMachine(AMagasinMachine),
      FUtiliserCertificats(AUtiliserCertificats),
      FCertificatSansAcces(Creer<TCertificatSansAccesPfx>(TypeEmpreinteSha1{})) {}

TRef<ICertificat> TGestionChiffrementRSACertificatServeur::GetCertificat(bool AForcerCertificatRessource,
                                                                         bool AAutoriserCertificatRessource) {
  if (!FUtiliserCertificats) return FCertificatSansAcces;
  TRef<ICertificat> LCertificat;
  if (!AForcerCertificatRessource && FPersistanceEmpreintes) {
    const std::string LConfiguree = FPersistanceEmpreintes->GetEmpreinteCertificatChiffrement();
    if (!LConfiguree.empty()) LCertificat = TrouverCertificat(ChaineEnEmpreinteSha1(LConfiguree));
  }
  if (!LCertificat && (AForcerCertificatRessource || AAutoriserCertificatRessource))
    LCertificat = TrouverCertificat(ParametresCertificats().EmpreinteRessource);
  return LCertificat;
}

TRef<ICertificat> TGestionChiffrementRSACertificatServeur::TrouverCertificat(const TypeEmpreinteSha1& AEmpreinte) {
  if (AEmpreinte == FCertificatSansAcces->GetEmpreinte()) {
    // Its key ships with every copy of the program: only where the settings allow it.
    if (!FUtiliserCertificats || ParametresCertificats().AccepterCertificatSansAcces) return FCertificatSansAcces;
    return nullptr;
  }
  if (!FUtiliserCertificats) return nullptr;
  if (TRef<ICertificat> L = OuvrirMagasinCertificats("MY", FMagasinMachine)->ChercherParEmpreinte(AEmpreinte)) return L;
  if (!FMagasinRessource) {
    const TypeParametresCertificats LParametres = ParametresCertificats();
    if (LParametres.PfxRessource.empty()) return nullptr;
    FMagasinRessource = ImporterPfx(LParametres.PfxRessource, LParametres.MotDePassePfxRessource, false, false);
  }
  return FMagasinRessource->ChercherParEmpreinte(AEmpreinte);
}

TypeOctets TGestionChiffrementRSACertificatServeur::Chiffrer(const TypeOctets& ABloc, bool AForcerCertificatRessource,
                                                            TypeEmpreinteSha1& AEmpreinte) {
  TRef<ICertificat> LCertificat = GetCertificat(AForcerCertificatRessource, true);
  if (!LCertificat) throw Exception("Certificat manquant");
  if (ABloc.size() > KTailleChargeRsa) throw EArgumentInvalide("Bloc de clé trop grand");
  TypeOctets LCharge = ABloc;
  LCharge.resize(KTailleChargeRsa, 0);
  TypeOctets LChiffre = LCertificat->Chiffrer(LCharge.data(), static_cast<int32_t>(LCharge.size()), KChiffrementOaep);
  AEmpreinte = LCertificat->GetEmpreinte();
  return LChiffre;
}

TypeOctets TGestionChiffrementRSACertificatServeur::Dechiffrer(const TypeOctets& ABloc, const TypeEmpreinteSha1& AEmpreinte) {
  TRef<ICertificat> LCertificat = TrouverCertificat(AEmpreinte);
  if (!LCertificat) throw Exception("Certificat introuvable. Vous n'avez pas le droit de déchiffrer ce fichier");
  return LCertificat->Dechiffrer(ABloc.data(), static_cast<int32_t>(ABloc.size()), KChiffrementOaep);
}

bool TGestionChiffrementRSACertificatServeur::CertificatDisponible(bool AForcerCertificatRessource) {
  return static_cast<bool>(GetCertificat(AForcerCertificatRessource, false));
}

bool TGestionChiffrementRSACertificatServeur::EstCertificatUtilise(const TypeEmpreinteSha1& AEmpreinte,
                                                                   bool AForcerCertificatRessource,
                                                                   bool AAutoriserCertificatRessource) {
  TRef<ICertificat> LCertificat = GetCertificat(AForcerCertificatRessource, AAutoriserCertificatRessource);
  return LCertificat && LCertificat->GetEmpreinte() == AEmpreinte;
}

TCertificatSansAccesPfx::TCertificatSansAccesPfx(const TypeEmpreinteSha1& AEmpreinte)
    : TAvecInterfaces(true), FEmpreinte(AEmpreinte) {
  const TypeParametresCertificats LParametres = ParametresCertificats();
  FChiffreur = TChiffreurAES128::CreateDepuisCle(LParametres.CleCertificatSansAcces, KModeCBC);
  const TGUID& LVecteur = LParametres.VecteurCertificatSansAcces;
  TypeOctets LIV(16);
  std::memcpy(LIV.data(), &LVecteur, 16);
  FChiffreur->SetIV(LIV);
}

TypeOctets TCertificatSansAccesPfx::Chiffrer(const void* ADonnees, int32_t ALongueur, uint32_t) {
  return FChiffreur->Chiffrer(ADonnees, ALongueur);
}

TypeOctets TCertificatSansAccesPfx::Dechiffrer(const void* ADonnees, int32_t ALongueur, uint32_t) {
  return FChiffreur->Dechiffrer(ADonnees, ALongueur);
}

void TCertificatSansAccesPfx::NonSupporte() { throw Exception("TCertificatSansAccesPfx : fonction non supportée"); }

}  // namespace qv
